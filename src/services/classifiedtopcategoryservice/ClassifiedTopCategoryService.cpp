#include "services/classifiedtopcategoryservice/ClassifiedTopCategoryService.h"

#include "cvl_settings.h"

namespace cvl {

void ClassifiedTopCategoryService::preInitializeService() {
    _Super_ClassifiedTopCategoryService::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
