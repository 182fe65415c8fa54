#pragma once
#include "services/listingcategoryservice1/_Super_ListingCategoryService1.h"

namespace cvl {

class ListingCategoryService1 : public _Super_ListingCategoryService1 {
public:
    ListingCategoryService1() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
