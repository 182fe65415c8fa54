#include "services/cvl_listingcategoryservice/Cvl_ListingCategoryService.h"

#include "cvl_settings.h"

namespace cvl {

void Cvl_ListingCategoryService::preInitializeService() {
    _Super_Cvl_ListingCategoryService::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
