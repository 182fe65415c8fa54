#pragma once
// Follows one pending call at a time and keeps the latest result it brought.
#include "platform/core/Value.h"
#include "platform/remoting/PendingCall.h"
#include "platform/remoting/Signal.h"

namespace cvl {

class Responder {
public:
    using ResultSignal = Signal<const Value&>;

    Responder() = default;
    ~Responder();
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;

    // Follows this call from now on; the previous call's answer is no longer heard. A call
    // that has its result already gives it at once.
    void setToken(PendingCallPtr call);
    const PendingCallPtr& token() const { return token_; }

    // The latest result (undefined until one came): a list answer is a ListPtr of records.
    const Value& lastResult() const { return lastResult_; }

    ResultSignal::Id addResultListener(ResultSignal::Fn fn) { return onResult_.add(std::move(fn)); }
    void removeResultListener(ResultSignal::Id id) { onResult_.remove(id); }

private:
    void unhook();
    void take(const Value& result);

    PendingCallPtr token_;
    PendingCall::ResultSignal::Id listener_ = 0;
    Value lastResult_;
    ResultSignal onResult_;
};

}  // namespace cvl
