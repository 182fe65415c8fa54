#pragma once
// Synchronous property-change events: dispatch calls every listener before it returns.
#include <cstdint>
#include <functional>
#include <memory>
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
    virtual ~EventSource();

    ListenerId addListener(Listener listener);
    void removeListener(ListenerId id);
    bool hasListeners() const { return listeners_ && !listeners_->entries.empty(); }

    // Raises an update from this source. Listeners added during dispatch hear the next one;
    // listeners removed during dispatch are not called again.
    void dispatch(std::string property, Value oldValue, Value newValue) const;
    void dispatch(const PropertyChangeEvent& event) const;

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<const Listener> fn;  // shared so a running call survives its removal
    };
    struct Listeners {
        std::vector<Entry> entries;  // ordered by id
        ListenerId nextId = 1;
    };
    // Made at the first addListener: a source nobody listens to costs one pointer.
    std::unique_ptr<Listeners> listeners_;
};

}  // namespace cvl
