#include "platform/ui/Gestures.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>
#include <algorithm>
#include <cmath>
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

// How far back a released finger's speed is measured.
constexpr qint64 speedWindowMs = 100;

qreal defaultPanThreshold() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::styleHints()->startDragDistance()
               : 10;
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

GestureTarget::GestureTarget(QObject* parent) : QObject(parent), panThreshold_(defaultPanThreshold()) {
    clock_.start();
}

void GestureTarget::setSwipeSpeed(qreal speed) {
    if (speed == swipeSpeed_) return;
    swipeSpeed_ = speed;
    emit swipeSpeedChanged();
}

void GestureTarget::setPanThreshold(qreal distance) {
    if (distance == panThreshold_) return;
    panThreshold_ = distance;
    emit panThresholdChanged();
}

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

namespace cvl::ui {

// Fingers to gestures. The state lives here, not in the pointer handlers, so that every event
// is measured from the previous event of the same gesture: a pinch from the fingers' distance
// when the second one came down, then from its own last zoom; a finger left down after a pinch
// from where the pinch left it. Nothing carries over from one gesture to the next, whatever the
// handlers keep between them.

void GestureTarget::touchPressed(int id, qreal x, qreal y) { touchPressed(id, QPointF(x, y), clock_.elapsed()); }
void GestureTarget::touchMoved(int id, qreal x, qreal y) { touchMoved(id, QPointF(x, y), clock_.elapsed()); }
void GestureTarget::touchReleased(int id, qreal x, qreal y) { touchReleased(id, QPointF(x, y), clock_.elapsed()); }

GestureTarget::Finger* GestureTarget::finger(int id) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

void GestureTarget::touchPressed(int id, QPointF pos, qint64 msecs) {
    if (finger(id)) return touchMoved(id, pos, msecs);
    if (fingers_.size() >= 2) return;  // a third finger takes no part
    fingers_.push_back({id, pos});
    if (fingers_.size() == 1) {
        startPan(msecs);
    } else {
        endPan(false, msecs);
        startPinch();
    }
}

void GestureTarget::touchMoved(int id, QPointF pos, qint64 msecs) {
    Finger* f = finger(id);
    if (!f || f->pos == pos) return;
    f->pos = pos;
    if (fingers_.size() == 1)
        followPan(msecs);
    else
        followPinch();
}

void GestureTarget::touchReleased(int id, QPointF pos, qint64 msecs) {
    if (!finger(id)) return;
    touchMoved(id, pos, msecs);  // the last stretch counts
    const bool pinch = fingers_.size() == 2;
    std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
    if (pinch) {
        endPinch();
        startPan(msecs);  // the finger left down pans on from where it is
    } else {
        endPan(true, msecs);
    }
}

void GestureTarget::startPan(qint64 msecs) {
    panning_ = false;
    panFrom_ = fingers_.front().pos;
    trail_.assign(1, {msecs, panFrom_});
}

void GestureTarget::followPan(qint64 msecs) {
    const QPointF pos = fingers_.front().pos;
    trail_.push_back({msecs, pos});
    // Keep the window and one sample before it, where the speed is measured from.
    while (trail_.size() > 2 && trail_[1].msecs <= msecs - speedWindowMs) trail_.erase(trail_.begin());
    if (!panning_ && QLineF(panFrom_, pos).length() < panThreshold_) return;
    const QPointF offset = pos - panFrom_;
    pan(panning_ ? 1 : 0, offset.x(), offset.y());
    panning_ = true;
    panFrom_ = pos;
}

void GestureTarget::endPan(bool mayBeSwipe, qint64 msecs) {
    if (!panning_) return;
    panning_ = false;
    pan(2, 0, 0);
    if (!mayBeSwipe || trail_.empty()) return;
    // The speed over the last stretch of the drag, up to the release: a finger that stopped
    // before it lifted gives none.
    const Sample& newest = trail_.back();
    auto from = trail_.begin();
    for (auto it = trail_.begin(); it != trail_.end() && it->msecs <= msecs - speedWindowMs; ++it) from = it;
    const double seconds = std::max<qint64>(msecs - from->msecs, 1) / 1000.0;
    const double vx = (newest.pos.x() - from->pos.x()) / seconds;
    const double vy = (newest.pos.y() - from->pos.y()) / seconds;
    if (std::max(std::abs(vx), std::abs(vy)) < swipeSpeed_) return;
    if (std::abs(vx) >= std::abs(vy))
        swipe(vx > 0 ? 1 : -1, 0);
    else
        swipe(0, vy > 0 ? 1 : -1);
}

void GestureTarget::startPinch() {
    const QLineF line(fingers_[0].pos, fingers_[1].pos);
    pinchDistance_ = line.length();
    pinchAngle_ = line.angle();
    zooming_ = rotating_ = false;
}

void GestureTarget::followPinch() {
    const QLineF line(fingers_[0].pos, fingers_[1].pos);
    const double distance = line.length();
    if (!(distance > 0)) return;
    if (!(pinchDistance_ > 0)) {
        // Two fingers that came down on one spot: the pinch is measured from here.
        pinchDistance_ = distance;
        pinchAngle_ = line.angle();
        return;
    }
    if (distance != pinchDistance_) {
        const double factor = distance / pinchDistance_;
        zoom(zooming_ ? 1 : 0, factor, factor);
        zooming_ = true;
        pinchDistance_ = distance;
    }
    // QLineF's angle is counter-clockwise; rotations are clockwise, as on the screen.
    double turn = pinchAngle_ - line.angle();
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    if (turn != 0) {
        rotate(rotating_ ? 1 : 0, turn);
        rotating_ = true;
        pinchAngle_ = line.angle();
    }
}

void GestureTarget::endPinch() {
    if (zooming_) zoom(2, 1, 1);
    if (rotating_) rotate(2, 0);
    zooming_ = rotating_ = false;
}

}  // namespace cvl::ui
