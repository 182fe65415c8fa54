#include "services/webcamsservice/WebCamsService.h"

#include "cvl_settings.h"

namespace cvl {

void WebCamsService::preInitializeService() {
    _Super_WebCamsService::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
