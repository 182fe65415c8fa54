#pragma once
#include "services/promotionservice/_Super_PromotionService.h"

namespace cvl {

class PromotionService : public _Super_PromotionService {
public:
    PromotionService() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
