#include "services/promotionservice/_Super_PromotionService.h"

#include "valueObjects/CustomDatatype.h"

namespace cvl {

_Super_PromotionService::_Super_PromotionService() {
    configureGatewayClient(&CustomDatatype::_initRemoteClassAlias, gatewayName,
                           {{"getAllPromotion", Answer::listOf(CustomDatatype::recordType())}});
}

void _Super_PromotionService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_PromotionService::getAllPromotion() { return gatewayClient().send("getAllPromotion", {}); }

}  // namespace cvl
