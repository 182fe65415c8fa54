// The live cameras of the development site, from cameras.json, with the camera service's seven
// operations (kept in memory) and each camera's small and large picture in the image folder.
#include <QColor>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <vector>

#include "ContentFiles.h"
#include "Gateway.h"
#include "RecordTypes.h"
#include "SampleData.h"
#include "SiteContent.h"

namespace cvl::devsite {
namespace {

constexpr Property cameraProperties[] = {
    {"id", Kind::Int},       {"thumb_url", Kind::Text}, {"big_url", Kind::Text},
    {"Title", Kind::Text},   {"sub_title", Kind::Text},
};

const RecordType cameraType{"Web_Cams", cameraProperties};
constexpr const char* service = "WebCamsService";

Fault notFound(int id) { return {"Server.NotFound", "no Web_Cams with id " + std::to_string(id)}; }

class CameraContent : public SiteContent {
public:
    explicit CameraContent(const QString& dataDirectory) {
        const std::optional<QJsonObject> data = readContentFile(dataDirectory, "cameras.json");
        if (!data) return;  // a site without cameras
        for (const QJsonValue v : data->value(QStringLiteral("cameras")).toArray()) {
            const QJsonObject camera = v.toObject();
            const PictureLook look{camera.value(QStringLiteral("Title")).toString(),
                                   camera.value(QStringLiteral("icon")).toString(),
                                   QColor(camera.value(QStringLiteral("color")).toString()), "JPG"};
            for (const char* field : {"thumb_url", "big_url"})
                pictures_.insert(QUrl(camera.value(QLatin1String(field)).toString()).fileName(), look);
            cameras_.push_back(camera);
        }
    }

    void addOperations(Gateway& gateway) override {
        gateway.addOperation(service, "getAllWeb_Cams", 0,
                             [this](const std::vector<Value>&) { return recordList(cameraType, cameras_); });
        gateway.addOperation(service, "getWeb_CamsByID", 1, [this](const std::vector<Value>& args) {
            const auto it = find(intArg(args, 0));
            return it == cameras_.end() ? Value(nullptr) : makeRecord(cameraType, *it);
        });
        gateway.addOperation(service, "createWeb_Cams", 1, [this](const std::vector<Value>& args) {
            QJsonObject camera = recordArg(cameraType, args, 0);
            int id = 0;
            for (const QJsonObject& c : cameras_) id = std::max(id, c.value(QStringLiteral("id")).toInt());
            camera.insert(QStringLiteral("id"), ++id);
            cameras_.push_back(camera);
            return Value(std::int32_t(id));
        });
        gateway.addOperation(service, "updateWeb_Cams", 1, [this](const std::vector<Value>& args) {
            const QJsonObject fields = recordArg(cameraType, args, 0);
            const int id = fields.value(QStringLiteral("id")).toInt();
            const auto it = find(id);
            if (it == cameras_.end()) throw notFound(id);
            for (auto f = fields.begin(); f != fields.end(); ++f) it->insert(f.key(), f.value());
            return Value(nullptr);
        });
        gateway.addOperation(service, "deleteWeb_Cams", 1, [this](const std::vector<Value>& args) {
            const int id = intArg(args, 0);
            const auto it = find(id);
            if (it == cameras_.end()) throw notFound(id);
            cameras_.erase(it);
            return Value(nullptr);
        });
        gateway.addOperation(service, "count", 0,
                             [this](const std::vector<Value>&) { return Value(std::int32_t(cameras_.size())); });
        gateway.addOperation(service, "getWeb_Cams_paged", 2, [this](const std::vector<Value>& args) {
            const std::int32_t start = intArg(args, 0), count = intArg(args, 1);
            if (start < 0) throw badArgument(0, "0 or more");
            if (count < 0) throw badArgument(1, "0 or more");
            std::vector<QJsonObject> page;
            for (std::size_t i = std::size_t(start); i < cameras_.size() && page.size() < std::size_t(count); ++i)
                page.push_back(cameras_[i]);
            return recordList(cameraType, page);
        });
    }

    const PictureLook* picture(const QString& fileName) const override {
        const auto it = pictures_.constFind(fileName);
        return it == pictures_.cend() ? nullptr : &*it;
    }

private:
    std::vector<QJsonObject>::iterator find(int id) {
        return std::find_if(cameras_.begin(), cameras_.end(),
                            [id](const QJsonObject& c) { return c.value(QStringLiteral("id")).toInt() == id; });
    }

    std::vector<QJsonObject> cameras_;
    QHash<QString, PictureLook> pictures_;
};

}  // namespace

std::unique_ptr<SiteContent> makeCameraContent(const QString& dataDirectory) {
    return std::make_unique<CameraContent>(dataDirectory);
}

}  // namespace cvl::devsite
