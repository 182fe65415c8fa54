#include "services/listingadservice/_Super_ListingAdService.h"

#include "cvl_settings.h"
#include "platform/remoting/AnswerConversion.h"
#include "valueObjects/AdServiseGetAll.h"

namespace cvl {

_Super_ListingAdService::_Super_ListingAdService() {
    setGatewayClient(std::make_unique<GatewayClient>());
    AdServiseGetAll::_initRemoteClassAlias();
    gatewayClient().setOperations({{"getAllListing", Answer::listOf(AdServiseGetAll::recordType())}});
    gatewayClient().setAnswerConversion(&convertAnswer);
    gatewayClient().setSource(gatewayName);
    gatewayClient().setEndpoint(settings::developmentEndpoint());
}

void _Super_ListingAdService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_ListingAdService::getAllListing() { return gatewayClient().send("getAllListing", {}); }

}  // namespace cvl
