/*
 * Holds one listener on the host, which passes on only events whose property name matches.
 */
#include "platform/core/ChangeWatcher.h"

namespace cvl {

ChangeWatcher::ChangeWatcher(EventSource& host, std::string property, Handler handler)
    : host_(&host), property_(std::move(property)), handler_(std::move(handler)) {
    id_ = host.addListener([this](const PropertyChangeEvent& e) {
        if (e.property == property_ && handler_) handler_(e);
    });
}

void ChangeWatcher::unwatch() {
    // Makes repeated calls harmless, such as the destructor's after an explicit unwatch.
    if (!host_) return;
    host_->removeListener(id_);
    host_ = nullptr;
}

}  // namespace cvl
