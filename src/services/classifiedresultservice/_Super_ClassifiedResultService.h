#pragma once
// Generated base of ClassifiedResultService: the ads of one second-level classified category.
#include "platform/remoting/RemoteService.h"

namespace cvl {

class _Super_ClassifiedResultService : public RemoteService {
public:
    static constexpr const char* gatewayName = "ClassifiedResultService";

    // Answers a list of CustomDatatype1. The five values go out unconverted, in this order.
    PendingCallPtr getClassifiedByID(const Value& cat1, const Value& cat2, const Value& cat3, const Value& cat4,
                                     const Value& cat5);

protected:
    _Super_ClassifiedResultService();
    void preInitializeService() override;
};

}  // namespace cvl
