#include "services/listingresultservice/_Super_ListingResultService.h"

#include "cvl_settings.h"
#include "platform/remoting/AnswerConversion.h"
#include "valueObjects/LesitingReturn.h"

namespace cvl {

_Super_ListingResultService::_Super_ListingResultService() {
    setGatewayClient(std::make_unique<GatewayClient>());
    LesitingReturn::_initRemoteClassAlias();
    gatewayClient().setOperations({{"getListingByID", Answer::listOf(LesitingReturn::recordType())}});
    gatewayClient().setAnswerConversion(&convertAnswer);
    gatewayClient().setSource(gatewayName);
    gatewayClient().setEndpoint(settings::developmentEndpoint());
}

void _Super_ListingResultService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_ListingResultService::getListingByID(std::int32_t id) {
    return gatewayClient().send("getListingByID", {Value(id)});
}

}  // namespace cvl
