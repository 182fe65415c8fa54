#pragma once
#include "services/webcamsservice/_Super_WebCamsService.h"

namespace cvl {

class WebCamsService : public _Super_WebCamsService {
public:
    WebCamsService() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
