#pragma once
// Generated base of ClassifiedResultService: the ads of one second-level classified category.
#include "platform/remoting/RemoteService.h"

namespace cvl {

class _Super_ClassifiedResultService : public RemoteService {
public:
    static constexpr const char* gatewayName = "ClassifiedResultService";

    // Answers a list of CustomDatatype1.
    PendingCallPtr getClassifiedByID(const Value& a, const Value& b, const Value& c, const Value& d, const Value& e);

protected:
    _Super_ClassifiedResultService();
    void preInitializeService() override;
};

}  // namespace cvl
