#pragma once
// Generated base of ListingResultService: the listings of a sub-category.
#include <cstdint>

#include "platform/remoting/RemoteService.h"

namespace cvl {

class _Super_ListingResultService : public RemoteService {
public:
    static constexpr const char* gatewayName = "ListingService1";

    // Answers a list of LesitingReturn.
    PendingCallPtr getListingByID(std::int32_t id);

protected:
    _Super_ListingResultService();
    void preInitializeService() override;
};

}  // namespace cvl
