#include "platform/core/EventSource.h"

#include <algorithm>

namespace cvl {

EventSource::ListenerId EventSource::addListener(Listener listener) {
    ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void EventSource::removeListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.id == id; });
    if (it != listeners_.end()) it->fn = nullptr;  // erased lazily so a running dispatch stays valid
    std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
}

void EventSource::dispatch(std::string property, Value oldValue, Value newValue) const {
    dispatch(PropertyChangeEvent{this, std::move(property), std::move(oldValue), std::move(newValue)});
}

void EventSource::dispatch(const PropertyChangeEvent& event) const {
    if (listeners_.empty()) return;
    // Ids are increasing, so walking by id survives additions and removals during dispatch.
    ListenerId last = listeners_.back().id;
    ListenerId next = 0;
    while (true) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [&](const Entry& e) { return e.id >= next; });
        if (it == listeners_.end() || it->id > last) break;
        next = it->id + 1;
        if (it->fn) {
            Listener fn = it->fn;  // the listener may remove itself
            fn(event);
        }
    }
}

}  // namespace cvl
