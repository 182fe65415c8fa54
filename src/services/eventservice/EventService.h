#pragma once
#include "services/eventservice/_Super_EventService.h"

namespace cvl {

class EventService : public _Super_EventService {
public:
    EventService() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
