#pragma once
// A part of the site's content beyond the business directory: its gateway operations, the
// pictures it adds to the image folder and the pages it serves under /pages/.
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace cvl::devsite {

class Gateway;
struct PictureLook;

class SiteContent {
public:
    virtual ~SiteContent() = default;
    // Called once, when the site is made.
    virtual void addOperations(Gateway& gateway) = 0;
    // A picture of the image folder by file name, or null when this content has none.
    virtual const PictureLook* picture(const QString& /*fileName*/) const { return nullptr; }
    // GET /pages/<fileName>: an HTML page, or none.
    virtual std::optional<QByteArray> page(const QString& /*fileName*/) const { return std::nullopt; }
};

// Each part reads its own files from the data directory; throws std::runtime_error when they
// are missing or malformed.
std::unique_ptr<SiteContent> makeEventContent(const QString& dataDirectory);       // events, deals
std::unique_ptr<SiteContent> makeClassifiedContent(const QString& dataDirectory);  // classified ads
std::unique_ptr<SiteContent> makeCameraContent(const QString& dataDirectory);      // live cameras
std::unique_ptr<SiteContent> makeRoadContent(const QString& dataDirectory);        // trail maps, highways

}  // namespace cvl::devsite
