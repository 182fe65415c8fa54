#include "services/eventservice/EventService.h"

#include "cvl_settings.h"

namespace cvl {

void EventService::preInitializeService() {
    _Super_EventService::preInitializeService();
    gatewayClient().setEndpoint(settings::productionEndpoint());
}

}  // namespace cvl
