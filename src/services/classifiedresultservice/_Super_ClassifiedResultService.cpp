/*
 * Sets up the gateway client for one remote operation and sends its calls. The constructor passes
 * the record's alias initializer and the answer type, a list of CustomDatatype1 records.
 */
#include "services/classifiedresultservice/_Super_ClassifiedResultService.h"

#include "valueObjects/CustomDatatype1.h"

namespace cvl {

_Super_ClassifiedResultService::_Super_ClassifiedResultService() {
    configureGatewayClient(&CustomDatatype1::_initRemoteClassAlias, gatewayName,
                           {{"getClassifiedByID", Answer::listOf(CustomDatatype1::recordType())}});
}

void _Super_ClassifiedResultService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_ClassifiedResultService::getClassifiedByID(const Value& cat1, const Value& cat2, const Value& cat3,
                                                                  const Value& cat4, const Value& cat5) {
    // The name must match the key in the constructor's answer table; rename both together.
    return gatewayClient().send("getClassifiedByID", {cat1, cat2, cat3, cat4, cat5});
}

}  // namespace cvl
