/*
 * Keeps listeners in a vector sorted by id, so removal and dispatch both find their place by
 * binary search. Dispatch searches again at each step instead of keeping an iterator, since a
 * listener may change the vector while it runs.
 */
#include "platform/core/EventSource.h"

#include <algorithm>

namespace cvl {

EventSource::~EventSource() = default;

EventSource::ListenerId EventSource::addListener(Listener listener) {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    // Ids are never reused within a source, so appending keeps the vector sorted.
    ListenerId id = listeners_->nextId++;
    listeners_->entries.push_back({id, std::make_shared<const Listener>(std::move(listener))});
    return id;
}

void EventSource::removeListener(ListenerId id) {
    if (!listeners_) return;
    auto& entries = listeners_->entries;
    auto it = std::lower_bound(entries.begin(), entries.end(), id,
                               [](const Entry& e, ListenerId i) { return e.id < i; });
    // An unknown or already removed id is ignored.
    if (it != entries.end() && it->id == id) entries.erase(it);
}

void EventSource::dispatch(std::string property, Value oldValue, Value newValue) const {
    if (!hasListeners()) return;
    dispatch(PropertyChangeEvent{this, std::move(property), std::move(oldValue), std::move(newValue)});
}

void EventSource::dispatch(const PropertyChangeEvent& event) const {
    if (!hasListeners()) return;
    // Ids are increasing, so walking by id survives additions and removals during dispatch;
    // only listeners present when the dispatch began are called.
    const ListenerId last = listeners_->entries.back().id;
    ListenerId next = 0;
    while (listeners_) {
        const auto& entries = listeners_->entries;
        auto it = std::lower_bound(entries.begin(), entries.end(), next,
                                   [](const Entry& e, ListenerId i) { return e.id < i; });
        if (it == entries.end() || it->id > last) break;
        // Taken before the call, which may invalidate the iterator. With ids 1 to 3, if listener 2
        // removes 3 and adds 4, the search from 3 finds 4, past last, and stops.
        next = it->id + 1;
        std::shared_ptr<const Listener> fn = it->fn;  // the listener may remove itself
        (*fn)(event);
    }
}

}  // namespace cvl
