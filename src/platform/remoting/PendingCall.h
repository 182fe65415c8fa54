#pragma once
// The pending call of one gateway operation: gets either a result or a fault, once.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "platform/remoting/Signal.h"

namespace cvl {

class PendingCall {
public:
    using ResultSignal = Signal<const Value&>;
    using FaultSignal = Signal<const std::string&>;

    PendingCall(std::string operationName, std::vector<Value> arguments);
    virtual ~PendingCall() = default;
    PendingCall(const PendingCall&) = delete;
    PendingCall& operator=(const PendingCall&) = delete;

    const std::string& operationName() const { return operationName_; }
    const std::vector<Value>& arguments() const { return arguments_; }

    // The converted answer, once it came; stays empty after a fault.
    const std::optional<Value>& result() const { return result_; }
    // The fault's message, once one came.
    const std::optional<std::string>& fault() const { return fault_; }
    bool answered() const { return result_ || fault_; }

    ResultSignal::Id addResultListener(ResultSignal::Fn fn) { return onResult_.add(std::move(fn)); }
    void removeResultListener(ResultSignal::Id id) { onResult_.remove(id); }
    FaultSignal::Id addFaultListener(FaultSignal::Fn fn) { return onFault_.add(std::move(fn)); }
    void removeFaultListener(FaultSignal::Id id) { onFault_.remove(id); }

    // Called by the gateway client. The first answer counts; later ones are ignored.
    void deliverResult(Value result);
    void deliverFault(std::string message);

private:
    std::string operationName_;
    std::vector<Value> arguments_;
    std::optional<Value> result_;
    std::optional<std::string> fault_;
    ResultSignal onResult_;
    FaultSignal onFault_;
};

using PendingCallPtr = std::shared_ptr<PendingCall>;

// The pending call of a managed get, create or update: once answered it also holds the
// managed record concerned.
class ItemReference : public PendingCall {
public:
    using PendingCall::PendingCall;
    const RecordPtr& item() const { return item_; }
    void setItem(RecordPtr item) { item_ = std::move(item); }

private:
    RecordPtr item_;
};

}  // namespace cvl
