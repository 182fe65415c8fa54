#pragma once
// Helpers of the record tests: an event log over several sources, list texts, value matching.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/EventSource.h"
#include "platform/core/Value.h"

namespace cvl::test {

struct LoggedEvent {
    const EventSource* source;
    std::string property;
    Value oldValue;
    Value newValue;
};

// Declare the log before the sources it listens to, so that they go first.
class EventLog {
public:
    void listen(const EventSource& source) {
        const_cast<EventSource&>(source).addListener(
            [this](const PropertyChangeEvent& e) { events.push_back({e.source, e.property, e.oldValue, e.newValue}); });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.property);
        return out;
    }
    void clear() { events.clear(); }
    std::vector<LoggedEvent> events;
};

// Identical values, or two NaNs.
inline bool sameValue(const Value& a, const Value& b) {
    if (a.identical(b)) return true;
    const double* x = a.get<double>();
    const double* y = b.get<double>();
    return x && y && std::isnan(*x) && std::isnan(*y);
}

inline std::vector<std::string> texts(const ListPtr& list) {
    std::vector<std::string> out;
    if (list)
        for (const auto& v : list->items) out.push_back(v.text() ? *v.text() : "<not a text>");
    return out;
}

inline ListPtr listOf(const Value& v) {
    const ListPtr* l = v.get<ListPtr>();
    return l ? *l : nullptr;
}

}  // namespace cvl::test
