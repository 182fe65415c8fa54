#pragma once
// Calls a function after each change of one named property of an event source, within that
// change's event. The source must outlive the watcher, or the watcher be unwatched first.
#include <functional>
#include <string>

#include "platform/core/EventSource.h"

namespace cvl {

class ChangeWatcher {
public:
    using Handler = std::function<void(const PropertyChangeEvent&)>;

    ChangeWatcher(EventSource& host, std::string property, Handler handler);
    ~ChangeWatcher() { unwatch(); }
    ChangeWatcher(const ChangeWatcher&) = delete;
    ChangeWatcher& operator=(const ChangeWatcher&) = delete;

    const std::string& property() const { return property_; }
    bool isWatching() const { return host_ != nullptr; }
    void unwatch();

private:
    EventSource* host_;
    std::string property_;
    Handler handler_;
    EventSource::ListenerId id_ = 0;
};

}  // namespace cvl
