#include "platform/ui/Gestures.h"

#include <optional>

namespace cvl::ui {

namespace {

struct DeviceState {
    InputMode mode = InputMode::None;
    std::optional<std::pair<bool, std::vector<GestureKind>>> device;  // set by tests
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

// The gesture handlers of Qt Quick take touch, touchpad and mouse input alike, so every
// device this app runs on delivers these.
const std::vector<GestureKind>& realGestures() {
    static const std::vector<GestureKind> kinds{GestureKind::Pan, GestureKind::Zoom, GestureKind::Rotate,
                                                GestureKind::Swipe};
    return kinds;
}

GesturePhase phaseOf(int phase) {
    switch (phase) {
    case 0: return GesturePhase::Begin;
    case 2: return GesturePhase::End;
    case 3: return GesturePhase::All;
    default: return GesturePhase::Update;
    }
}

}  // namespace

namespace Multitouch {

InputMode inputMode() { return state().mode; }
void setInputMode(InputMode mode) { state().mode = mode; }

bool supportsGestureEvents() { return state().device ? state().device->first : true; }

std::vector<GestureKind> supportedGestures() {
    if (state().device) return state().device->first ? state().device->second : std::vector<GestureKind>{};
    return realGestures();
}

void setDevice(bool supports, std::vector<GestureKind> gestures) {
    state().device = std::make_pair(supports, std::move(gestures));
}

void reset() { state() = DeviceState{}; }

}  // namespace Multitouch

int GestureTarget::addGestureListener(GestureKind kind, Listener listener) {
    const int id = nextId_++;
    listeners_.push_back({id, kind, std::move(listener)});
    return id;
}

void GestureTarget::removeGestureListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

int GestureTarget::listenerCount(GestureKind kind) const {
    int n = 0;
    for (const Entry& e : listeners_) n += e.kind == kind;
    return n;
}

bool GestureTarget::deliver(const GestureEvent& event) {
    if (Multitouch::inputMode() != InputMode::Gesture) return false;
    // A listener may remove listeners (or the target's owner) while it runs: work on a copy.
    std::vector<Listener> todo;
    for (const Entry& e : listeners_)
        if (e.kind == event.kind) todo.push_back(e.listener);
    for (const Listener& listener : todo) listener(event);
    return !todo.empty();
}

void GestureTarget::pan(int phase, qreal offsetX, qreal offsetY) {
    GestureEvent e;
    e.kind = GestureKind::Pan;
    e.phase = phaseOf(phase);
    e.offsetX = offsetX;
    e.offsetY = offsetY;
    deliver(e);
}

void GestureTarget::zoom(int phase, qreal scaleX, qreal scaleY) {
    GestureEvent e;
    e.kind = GestureKind::Zoom;
    e.phase = phaseOf(phase);
    e.scaleX = scaleX;
    e.scaleY = scaleY;
    deliver(e);
}

void GestureTarget::rotate(int phase, qreal degrees) {
    GestureEvent e;
    e.kind = GestureKind::Rotate;
    e.phase = phaseOf(phase);
    e.rotation = degrees;
    deliver(e);
}

void GestureTarget::swipe(qreal offsetX, qreal offsetY) {
    GestureEvent e;
    e.kind = GestureKind::Swipe;
    e.phase = GesturePhase::All;
    e.offsetX = offsetX;
    e.offsetY = offsetY;
    deliver(e);
}

}  // namespace cvl::ui
