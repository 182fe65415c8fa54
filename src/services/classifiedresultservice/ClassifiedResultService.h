/*
 * Finishes construction in the most derived constructor, so virtual calls made from there reach
 * this class's preInitializeService.
 */
#pragma once
#include "services/classifiedresultservice/_Super_ClassifiedResultService.h"

namespace cvl {

class ClassifiedResultService : public _Super_ClassifiedResultService {
public:
    ClassifiedResultService() { completeConstruction(); }

protected:
    void preInitializeService() override;
};

}  // namespace cvl
