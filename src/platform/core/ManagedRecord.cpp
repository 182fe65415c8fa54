#include "platform/core/ManagedRecord.h"

namespace cvl {

void ManagedRecord::uid(std::optional<std::string> value) {
    if (value == uid_) return;
    std::optional<std::string> old = std::move(uid_);
    uid_ = std::move(value);
    if (hasListeners()) dispatch("uid", Value(old), Value(uid_));
}

}  // namespace cvl
