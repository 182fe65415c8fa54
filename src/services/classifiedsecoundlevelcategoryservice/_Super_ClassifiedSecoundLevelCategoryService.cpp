/*
 * Sets up the gateway client for the category lookup and sends its calls, with answers declared as
 * lists of ClasifiedCatagoriesSecoundLevel records.
 */
#include "services/classifiedsecoundlevelcategoryservice/_Super_ClassifiedSecoundLevelCategoryService.h"

#include "valueObjects/ClasifiedCatagoriesSecoundLevel.h"

namespace cvl {

_Super_ClassifiedSecoundLevelCategoryService::_Super_ClassifiedSecoundLevelCategoryService() {
    configureGatewayClient(&ClasifiedCatagoriesSecoundLevel::_initRemoteClassAlias, gatewayName,
                           {{"getClassifiedCategoryByID", Answer::listOf(ClasifiedCatagoriesSecoundLevel::recordType())}});
}

void _Super_ClassifiedSecoundLevelCategoryService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_ClassifiedSecoundLevelCategoryService::getClassifiedCategoryByID(std::int32_t id) {
    // The id goes out wrapped as the only argument. The operation name repeats the key in the
    // constructor's answer table, so the two must change together.
    return gatewayClient().send("getClassifiedCategoryByID", {Value(id)});
}

}  // namespace cvl
