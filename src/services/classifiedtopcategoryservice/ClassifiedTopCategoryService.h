#pragma once
#include "services/classifiedtopcategoryservice/_Super_ClassifiedTopCategoryService.h"

namespace cvl {

class ClassifiedTopCategoryService : public _Super_ClassifiedTopCategoryService {
public:
    ClassifiedTopCategoryService() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
