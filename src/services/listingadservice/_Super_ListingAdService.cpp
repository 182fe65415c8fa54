#include "services/listingadservice/_Super_ListingAdService.h"

#include "valueObjects/AdServiseGetAll.h"

namespace cvl {

_Super_ListingAdService::_Super_ListingAdService() {
    configureGatewayClient(&AdServiseGetAll::_initRemoteClassAlias, gatewayName,
                           {{"getAllListing", Answer::listOf(AdServiseGetAll::recordType())}});
}

void _Super_ListingAdService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_ListingAdService::getAllListing() { return gatewayClient().send("getAllListing", {}); }

}  // namespace cvl
