/*
 * Finishes construction in the most derived constructor, so virtual calls made during it reach the
 * override here and not just the base version.
 */
#pragma once
#include "services/classifiedsecoundlevelcategoryservice/_Super_ClassifiedSecoundLevelCategoryService.h"

namespace cvl {

class ClassifiedSecoundLevelCategoryService : public _Super_ClassifiedSecoundLevelCategoryService {
public:
    ClassifiedSecoundLevelCategoryService() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
