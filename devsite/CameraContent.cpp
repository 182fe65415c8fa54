#include "SiteContent.h"

namespace cvl::devsite {
namespace {

class CameraContent : public SiteContent {
public:
    void addOperations(Gateway&) override {}
};

}  // namespace

std::unique_ptr<SiteContent> makeCameraContent(const QString&) { return std::make_unique<CameraContent>(); }

}  // namespace cvl::devsite
