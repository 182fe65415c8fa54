#include "services/listingcategoryservice1/ListingCategoryService1.h"

#include "cvl_settings.h"

namespace cvl {

void ListingCategoryService1::preInitializeService() {
    _Super_ListingCategoryService1::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
