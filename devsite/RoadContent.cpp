// The trail maps' large pictures in the image folder and the highway conditions pages.
#include <QColor>
#include <QHash>

#include "SampleData.h"
#include "SiteContent.h"

namespace cvl::devsite {
namespace {

// One row of the picture table. The icon is a name known to iconPath, where an unknown one gives
// the star; the colour is text that QColor can parse.
struct TrailMap {
    const char* file;
    const char* name;
    const char* icon;
    const char* color;
};

// The constructor gives each row the format "JPG", so the file names here must end in .jpg to
// match the bytes sent.
constexpr TrailMap trailMaps[] = {
    {"trailmap-shoreline.jpg", "Shoreline Loop", "boat", "#2f7fb5"},
    {"trailmap-cinder-ridge.jpg", "Cinder Ridge Trail", "tent", "#8a5a2b"},
    {"trailmap-pine-hollow.jpg", "Pine Hollow Ski Trails", "house", "#3d7a4a"},
    {"trailmap-snowmobile.jpg", "Lakeland Snowmobile Routes", "wrench", "#5b6b8a"},
    {"trailmap-paddle.jpg", "Paddle Routes", "boat", "#1f8a8a"},
};

// The texts go into the page's markup as they stand, so a character such as & or < has to be
// written here as an HTML entity.
struct Highway {
    const char* name;
    const char* stretch;
    const char* surface;
    const char* note;
};

// highway-1.html to highway-4.html, in the order of the app's highway list.
constexpr Highway highways[] = {
    {"Highway 34", "Cindervale to Marrow Falls, along the south shore", "Bare and dry",
     "Shoulder work near the Birch Bay landing: one lane with flaggers, 7 am to 5 pm."},
    {"Highway 71", "North over the Ash River bridge", "Partly snow covered",
     "Plows out since 4 am. Slippery spots on the bridge deck; reduce speed."},
    {"Highway 200", "East through Tamarack State Forest", "Bare and wet",
     "Watch for deer at dusk between mile markers 12 and 18."},
    {"County Road 12", "Town to the public beach and the ski trails", "Snow packed",
     "Sanded this morning. Parking at the Pine Hollow trailhead is plowed."},
};

// The leading QByteArray makes each + join bytes; two plain literals could not be added. The page
// declares UTF-8, so the table texts must be in that encoding.
QByteArray highwayPage(const Highway& h) {
    return QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                      "<title>") + h.name + " conditions</title><style>"
           "body{margin:0;font-family:sans-serif;background:#f4f1ec;color:#2b2b2b}"
           "header{background:#2d5f7f;color:#fff;padding:16px 20px}"
           "h1{margin:0;font-size:22px}p{margin:6px 0}main{padding:16px 20px}"
           ".surface{font-size:20px;font-weight:bold;color:#2d5f7f}"
           "</style></head><body><header><h1>" + h.name + "</h1><p>" + h.stretch +
           "</p></header><main><p>Road surface</p><p class=\"surface\">" + h.surface + "</p><p>" +
           h.note + "</p><p><small>Cindervale Lake road report, updated every morning.</small></p>"
           "</main></body></html>";
}

// Both tables are filled in the constructor and then only read. Lookups need the exact file name,
// including its case.
class RoadContent : public SiteContent {
public:
    RoadContent() {
        for (const TrailMap& m : trailMaps)
            pictures_.insert(QString::fromLatin1(m.file), PictureLook{QString::fromUtf8(m.name),
                                                                      QString::fromLatin1(m.icon),
                                                                      QColor(m.color), "JPG"});
        // Counts up before use, so the first row becomes highway-1.html. The row order therefore
        // decides the addresses, and a row put in the middle renumbers those after it.
        int n = 0;
        for (const Highway& h : highways) pages_.insert(QStringLiteral("highway-%1.html").arg(++n), highwayPage(h));
    }

    // This content consists of pictures and pages alone, so the gateway gets no operation from it.
    void addOperations(Gateway&) override {}
    // The pointer leads into the hash and is valid as long as this object lives; an unknown name
    // gives null.
    const PictureLook* picture(const QString& fileName) const override {
        auto it = pictures_.constFind(fileName);
        return it == pictures_.constEnd() ? nullptr : &*it;
    }
    // An unknown name gives an empty optional, which a caller can tell apart from a page with no
    // bytes.
    std::optional<QByteArray> page(const QString& fileName) const override {
        auto it = pages_.constFind(fileName);
        if (it == pages_.constEnd()) return std::nullopt;
        return *it;
    }

private:
    QHash<QString, PictureLook> pictures_;
    QHash<QString, QByteArray> pages_;
};

}  // namespace

// The argument is ignored, because the content comes from the tables above and not from a
// directory.
std::unique_ptr<SiteContent> makeRoadContent(const QString&) { return std::make_unique<RoadContent>(); }

}  // namespace cvl::devsite
