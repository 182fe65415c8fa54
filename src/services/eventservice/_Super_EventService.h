#pragma once
// Generated base of EventService: all the town's events.
#include "platform/remoting/RemoteService.h"

namespace cvl {

class _Super_EventService : public RemoteService {
public:
    static constexpr const char* gatewayName = "EventService";

    // Answers a list of Event.
    PendingCallPtr getAllEvent();

protected:
    _Super_EventService();
    void preInitializeService() override;
};

}  // namespace cvl
