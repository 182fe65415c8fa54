#pragma once
// Synchronous property-change events: dispatch calls every listener before it returns.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace cvl {

class EventSource;

struct PropertyChangeEvent {
    const EventSource* source = nullptr;
    std::string property;
    Value oldValue;
    Value newValue;
};

class EventSource {
public:
    using Listener = std::function<void(const PropertyChangeEvent&)>;
    using ListenerId = std::uint64_t;

    EventSource() = default;
    EventSource(const EventSource&) = delete;
    EventSource& operator=(const EventSource&) = delete;
    virtual ~EventSource() = default;

    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);
    bool hasListeners() const { return !listeners_.empty(); }

    // Raises an update from this source. Listeners added during dispatch hear the next one;
    // listeners removed during dispatch are not called again.
    void dispatch(std::string property, Value oldValue, Value newValue) const;
    void dispatch(const PropertyChangeEvent& event) const;

private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    mutable std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace cvl
