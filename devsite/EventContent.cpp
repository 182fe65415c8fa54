#include "SiteContent.h"

namespace cvl::devsite {
namespace {

class EventContent : public SiteContent {
public:
    void addOperations(Gateway&) override {}
};

}  // namespace

std::unique_ptr<SiteContent> makeEventContent(const QString&) { return std::make_unique<EventContent>(); }

}  // namespace cvl::devsite
