/*
 * Moves a single result listener from call to call and passes what it hears on to its own
 * listeners.
 */
#include "platform/remoting/Responder.h"

namespace cvl {

Responder::~Responder() { unhook(); }

void Responder::unhook() {
    if (token_) token_->removeResultListener(listener_);
    listener_ = 0;
}

void Responder::setToken(PendingCallPtr call) {
    unhook();
    token_ = std::move(call);
    if (!token_) return;
    // The listener captures `this`, hence the unhook() in the destructor. A call already answered
    // notifies no more, so the replay below cannot bring a result twice.
    listener_ = token_->addResultListener([this](const Value& result) { take(result); });
    if (token_->result()) {
        Value result = *token_->result();  // a listener may drop the last reference to the call
        take(result);
    }
}

void Responder::take(const Value& result) {
    // Stored first, so that a listener reading lastResult() finds this result.
    lastResult_ = result;
    onResult_.notify(result);
}

}  // namespace cvl
