#pragma once
#include "services/listingadservice/_Super_ListingAdService.h"

namespace cvl {

class ListingAdService : public _Super_ListingAdService {
public:
    ListingAdService() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
