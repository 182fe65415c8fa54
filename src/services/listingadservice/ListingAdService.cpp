#include "services/listingadservice/ListingAdService.h"

#include "cvl_settings.h"

namespace cvl {

void ListingAdService::preInitializeService() {
    _Super_ListingAdService::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
