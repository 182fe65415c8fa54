#pragma once
// Generated base of ClassifiedTopCategoryService: the top classified categories.
#include "platform/remoting/RemoteService.h"

namespace cvl {

class _Super_ClassifiedTopCategoryService : public RemoteService {
public:
    static constexpr const char* gatewayName = "ClassifiedTopCategoryService";

    // Answers a list of ClassifiedCategory.
    PendingCallPtr getAllClassifiedCategory();

protected:
    _Super_ClassifiedTopCategoryService();
    void preInitializeService() override;
};

}  // namespace cvl
