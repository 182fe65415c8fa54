#include "services/classifiedtopcategoryservice/_Super_ClassifiedTopCategoryService.h"

#include "valueObjects/ClassifiedCategory.h"

namespace cvl {

_Super_ClassifiedTopCategoryService::_Super_ClassifiedTopCategoryService() {
    configureGatewayClient(&ClassifiedCategory::_initRemoteClassAlias, gatewayName,
                           {{"getAllClassifiedCategory", Answer::listOf(ClassifiedCategory::recordType())}});
}

void _Super_ClassifiedTopCategoryService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_ClassifiedTopCategoryService::getAllClassifiedCategory() {
    return gatewayClient().send("getAllClassifiedCategory", {});
}

}  // namespace cvl
