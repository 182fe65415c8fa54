#include "services/eventservice/_Super_EventService.h"

#include "valueObjects/Event.h"

namespace cvl {

_Super_EventService::_Super_EventService() {
    configureGatewayClient(&Event::_initRemoteClassAlias, gatewayName,
                           {{"getAllEvent", Answer::listOf(Event::recordType())}});
}

void _Super_EventService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_EventService::getAllEvent() { return gatewayClient().send("getAllEvent", {}); }

}  // namespace cvl
