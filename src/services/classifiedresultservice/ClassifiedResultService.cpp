/*
 * Points the service's gateway client at the production endpoint from the settings, after the base
 * step has set the destination.
 */
#include "services/classifiedresultservice/ClassifiedResultService.h"

#include "cvl_settings.h"

namespace cvl {

void ClassifiedResultService::preInitializeService() {
    _Super_ClassifiedResultService::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
