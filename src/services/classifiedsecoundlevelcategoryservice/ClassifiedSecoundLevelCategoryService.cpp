/*
 * Points the category service's gateway client at the production endpoint from the settings, once
 * the base step has set the destination.
 */
#include "services/classifiedsecoundlevelcategoryservice/ClassifiedSecoundLevelCategoryService.h"

#include "cvl_settings.h"

namespace cvl {

void ClassifiedSecoundLevelCategoryService::preInitializeService() {
    _Super_ClassifiedSecoundLevelCategoryService::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
