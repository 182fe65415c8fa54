#include "services/listingresultservice/_Super_ListingResultService.h"

#include "valueObjects/LesitingReturn.h"

namespace cvl {

_Super_ListingResultService::_Super_ListingResultService() {
    configureGatewayClient(&LesitingReturn::_initRemoteClassAlias, gatewayName,
                           {{"getListingByID", Answer::listOf(LesitingReturn::recordType())}});
}

void _Super_ListingResultService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_ListingResultService::getListingByID(std::int32_t id) {
    return gatewayClient().send("getListingByID", {Value(id)});
}

}  // namespace cvl
