#include "services/classifiedresultservice/_Super_ClassifiedResultService.h"

#include "valueObjects/CustomDatatype1.h"

namespace cvl {

_Super_ClassifiedResultService::_Super_ClassifiedResultService() {
    configureGatewayClient(&CustomDatatype1::_initRemoteClassAlias, gatewayName,
                           {{"getClassifiedByID", Answer::listOf(CustomDatatype1::recordType())}});
}

void _Super_ClassifiedResultService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_ClassifiedResultService::getClassifiedByID(const Value& a, const Value& b, const Value& c, const Value& d, const Value& e) {
    return gatewayClient().send("getClassifiedByID", {a, b, c, d, e});
}

}  // namespace cvl
