#pragma once
// Generated base of PromotionService: all the town's deals.
#include "platform/remoting/RemoteService.h"

namespace cvl {

class _Super_PromotionService : public RemoteService {
public:
    static constexpr const char* gatewayName = "PromotionService";

    // Answers a list of CustomDatatype.
    PendingCallPtr getAllPromotion();

protected:
    _Super_PromotionService();
    void preInitializeService() override;
};

}  // namespace cvl
