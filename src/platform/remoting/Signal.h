#pragma once
// A list of removable callbacks, called synchronously in the order they were added.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace cvl {

template <class... Args>
class Signal {
public:
    using Id = std::uint64_t;
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Id add(Fn fn) {
        Id id = nextId_++;
        slots_.push_back(std::make_shared<Slot>(Slot{id, std::move(fn), false}));
        return id;
    }

    void remove(Id id) {
        auto it = std::find_if(slots_.begin(), slots_.end(), [&](const auto& s) { return s->id == id; });
        if (it == slots_.end()) return;
        (*it)->removed = true;
        slots_.erase(it);
    }

    bool empty() const { return slots_.empty(); }

    // Callbacks may add or remove callbacks, or destroy the signal's owner: the call works on
    // a snapshot and touches nothing of the signal after the first callback ran.
    void notify(Args... args) const {
        if (slots_.empty()) return;
        auto snapshot = slots_;
        for (const auto& s : snapshot)
            if (!s->removed) s->fn(args...);
    }

private:
    struct Slot {
        Id id;
        Fn fn;
        bool removed;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    Id nextId_ = 1;
};

}  // namespace cvl
