#include "platform/remoting/PendingCall.h"

namespace cvl {

PendingCall::PendingCall(std::string operationName, std::vector<Value> arguments)
    : operationName_(std::move(operationName)), arguments_(std::move(arguments)) {}

void PendingCall::deliverResult(Value result) {
    if (answered()) return;
    result_ = std::move(result);
    Value copy = *result_;  // a listener may drop the last reference to this call
    onResult_.notify(copy);
}

void PendingCall::deliverFault(std::string message) {
    if (answered()) return;
    fault_ = std::move(message);
    std::string copy = *fault_;
    onFault_.notify(copy);
}

}  // namespace cvl
