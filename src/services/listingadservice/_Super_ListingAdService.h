#pragma once
// Generated base of ListingAdService: the sponsored listings.
#include "platform/remoting/RemoteService.h"

namespace cvl {

class _Super_ListingAdService : public RemoteService {
public:
    static constexpr const char* gatewayName = "ListingAdService";

    // Answers a list of AdServiseGetAll.
    PendingCallPtr getAllListing();

protected:
    _Super_ListingAdService();
    void preInitializeService() override;
};

}  // namespace cvl
