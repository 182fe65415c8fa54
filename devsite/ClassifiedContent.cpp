#include "SiteContent.h"

namespace cvl::devsite {
namespace {

class ClassifiedContent : public SiteContent {
public:
    void addOperations(Gateway&) override {}
};

}  // namespace

std::unique_ptr<SiteContent> makeClassifiedContent(const QString&) { return std::make_unique<ClassifiedContent>(); }

}  // namespace cvl::devsite
