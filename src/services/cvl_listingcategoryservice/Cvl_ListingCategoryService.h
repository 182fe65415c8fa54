#pragma once
#include "services/cvl_listingcategoryservice/_Super_Cvl_ListingCategoryService.h"

namespace cvl {

class Cvl_ListingCategoryService : public _Super_Cvl_ListingCategoryService {
public:
    Cvl_ListingCategoryService() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
