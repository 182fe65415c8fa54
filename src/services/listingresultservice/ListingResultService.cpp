#include "services/listingresultservice/ListingResultService.h"

#include "cvl_settings.h"

namespace cvl {

void ListingResultService::preInitializeService() {
    _Super_ListingResultService::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
