// The classified ads of the development site: top categories, their second-level categories
// and the ads filed under them, from classifieds.json, and the ads' photos.
#include <QColor>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <optional>
#include <vector>

#include "ContentFiles.h"
#include "Gateway.h"
#include "RecordTypes.h"
#include "SampleData.h"
#include "SiteContent.h"

namespace cvl::devsite {
namespace {

constexpr Property topCategoryProperties[] = {
    {"id", Kind::Int},
    {"lang", Kind::Text},
    {"title1", Kind::Text},
    {"title2", Kind::Text},
    {"title3", Kind::Text},
    {"title4", Kind::Text},
    {"title5", Kind::Text},
    {"title6", Kind::Text},
    {"title7", Kind::Text},
    {"category_id", Kind::Int},
    {"featured", Kind::Text},
    {"seo_description1", Kind::Text},
    {"seo_description2", Kind::Text},
    {"seo_description3", Kind::Text},
    {"seo_description4", Kind::Text},
    {"seo_description5", Kind::Text},
    {"seo_description6", Kind::Text},
    {"seo_description7", Kind::Text},
    {"page_title1", Kind::Text},
    {"page_title2", Kind::Text},
    {"page_title3", Kind::Text},
    {"page_title4", Kind::Text},
    {"page_title5", Kind::Text},
    {"page_title6", Kind::Text},
    {"page_title7", Kind::Text},
    {"friendly_url1", Kind::Text},
    {"friendly_url2", Kind::Text},
    {"friendly_url3", Kind::Text},
    {"friendly_url4", Kind::Text},
    {"friendly_url5", Kind::Text},
    {"friendly_url6", Kind::Text},
    {"friendly_url7", Kind::Text},
    {"keywords1", Kind::Text},
    {"keywords2", Kind::Text},
    {"keywords3", Kind::Text},
    {"keywords4", Kind::Text},
    {"keywords5", Kind::Text},
    {"keywords6", Kind::Text},
    {"keywords7", Kind::Text},
    {"seo_keywords1", Kind::Text},
    {"seo_keywords2", Kind::Text},
    {"seo_keywords3", Kind::Text},
    {"seo_keywords4", Kind::Text},
    {"seo_keywords5", Kind::Text},
    {"seo_keywords6", Kind::Text},
    {"seo_keywords7", Kind::Text},
    {"content1", Kind::Text},
    {"content2", Kind::Text},
    {"content3", Kind::Text},
    {"content4", Kind::Text},
    {"content5", Kind::Text},
    {"content6", Kind::Text},
    {"content7", Kind::Text},
    {"active_classified", Kind::Int},
};

// The two "Object" properties go out as the integers the site keeps in them.
constexpr Property secondLevelProperties[] = {
    {"id", Kind::Int},
    {"title1", Kind::Text},
    {"category_id", Kind::Int},
    {"parcat_1_level1_id", Kind::Int},
    {"cat_1_id", Kind::Int},
};

// The site keeps no dates for its ads, so the three date properties are not sent.
constexpr Property adProperties[] = {
    {"cat_5_id", Kind::Int},  {"phone", Kind::Text},   {"zip_code", Kind::Text}, {"classified_price", Kind::Number},
    {"cat_2_id", Kind::Int},  {"thumb_id", Kind::Int}, {"type", Kind::Text},     {"cat_1_id", Kind::Int},
    {"image_id", Kind::Int},  {"url", Kind::Text},     {"id", Kind::Int},        {"cat_3_id", Kind::Int},
    {"title", Kind::Text},    {"email", Kind::Text},   {"contactname", Kind::Int}, {"address", Kind::Text},
    {"cat_4_id", Kind::Int},  {"prefix", Kind::Text},  {"detaildesc1", Kind::Text},
};

const RecordType topCategoryType{"ClassifiedCategory", topCategoryProperties};
const RecordType secondLevelType{"ClasifiedCatagoriesSecoundLevel", secondLevelProperties};
const RecordType adType{"CustomDatatype1", adProperties};

constexpr const char* adCategoryFields[] = {"cat_1_id", "cat_2_id", "cat_3_id", "cat_4_id", "cat_5_id"};

class ClassifiedContent : public SiteContent {
public:
    explicit ClassifiedContent(const QString& dataDirectory) {
        const std::optional<QJsonObject> data = readContentFile(dataDirectory, "classifieds.json");
        if (!data) return;
        for (const QJsonValue top : data->value(QStringLiteral("categories")).toArray()) {
            QJsonObject category = top.toObject();
            std::vector<QJsonObject> children;
            for (const QJsonValue child : category.take(QStringLiteral("children")).toArray()) {
                QJsonObject second = child.toObject();
                for (const QJsonValue ad : second.take(QStringLiteral("ads")).toArray()) addAd(ad.toObject());
                children.push_back(second);
            }
            secondLevel_.insert(category.value(QStringLiteral("id")).toInt(), children);
            tops_.push_back(category);
        }
    }

    void addOperations(Gateway& gateway) override {
        gateway.addOperation("ClassifiedTopCategoryService", "getAllClassifiedCategory", 0,
                             [this](const std::vector<Value>&) { return recordList(topCategoryType, tops_); });
        gateway.addOperation("ClassifiedSecoundLevelCategoryService", "getClassifiedCategoryByID", 1,
                             [this](const std::vector<Value>& args) {
                                 return recordList(secondLevelType, secondLevel_.value(intArg(args, 0)));
                             });
        // The five arguments match the ad's five category numbers in order: an ad is listed when
        // any of them equals its argument.
        gateway.addOperation("ClassifiedResultService", "getClassifiedByID", 5, [this](const std::vector<Value>& args) {
            std::int32_t wanted[std::size(adCategoryFields)];
            for (std::size_t i = 0; i < std::size(wanted); ++i) wanted[i] = intArg(args, i);
            std::vector<QJsonObject> found;
            for (const QJsonObject& ad : ads_)
                for (std::size_t i = 0; i < std::size(wanted); ++i)
                    if (wanted[i] != 0 && ad.value(QLatin1String(adCategoryFields[i])).toInt() == wanted[i]) {
                        found.push_back(ad);
                        break;
                    }
            return recordList(adType, found);
        });
    }

    const PictureLook* picture(const QString& fileName) const override {
        const auto it = pictures_.constFind(fileName);
        return it == pictures_.cend() ? nullptr : &*it;
    }

private:
    void addAd(const QJsonObject& ad) {
        ads_.push_back(ad);
        pictures_.insert(photoFileName(ad),
                         PictureLook{ad.value(QStringLiteral("title")).toString(), ad.value(QStringLiteral("icon")).toString(),
                                     QColor(ad.value(QStringLiteral("color")).toString()),
                                     ad.value(QStringLiteral("type")).toString() == QStringLiteral("png") ? "PNG" : "JPG"});
    }

    std::vector<QJsonObject> tops_;
    QHash<int, std::vector<QJsonObject>> secondLevel_;
    std::vector<QJsonObject> ads_;
    QHash<QString, PictureLook> pictures_;
};

}  // namespace

std::unique_ptr<SiteContent> makeClassifiedContent(const QString& dataDirectory) {
    return std::make_unique<ClassifiedContent>(dataDirectory);
}

}  // namespace cvl::devsite
