#include "services/promotionservice/PromotionService.h"

#include "cvl_settings.h"

namespace cvl {

void PromotionService::preInitializeService() {
    _Super_PromotionService::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
