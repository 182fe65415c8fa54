#pragma once
// Generated base of ClassifiedSecoundLevelCategoryService: the classified categories below one top category.
#include <cstdint>

#include "platform/remoting/RemoteService.h"

namespace cvl {

class _Super_ClassifiedSecoundLevelCategoryService : public RemoteService {
public:
    static constexpr const char* gatewayName = "ClassifiedSecoundLevelCategoryService";

    // Answers a list of ClasifiedCatagoriesSecoundLevel.
    PendingCallPtr getClassifiedCategoryByID(std::int32_t id);

protected:
    _Super_ClassifiedSecoundLevelCategoryService();
    void preInitializeService() override;
};

}  // namespace cvl
