#pragma once
#include "services/listingresultservice/_Super_ListingResultService.h"

namespace cvl {

class ListingResultService : public _Super_ListingResultService {
public:
    ListingResultService() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
