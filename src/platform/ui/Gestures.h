#pragma once
// Multi-touch gesture input.
//
// Usage:
//   // in the screen's set-up
//   cvl::ui::Multitouch::setInputMode(cvl::ui::InputMode::Gesture);   // global, stays on
//   if (!cvl::ui::Multitouch::supportsGestureEvents()) { /* no gestures at all */ }
//   for (GestureKind kind : cvl::ui::Multitouch::supportedGestures())
//       if (kind == GestureKind::Pan)
//           picture->gestures()->addGestureListener(kind, [this](const GestureEvent& e) { ... });
//   // in the layout: a GestureArea over the control the gestures are made on
//   //   import "../platform/ui/qml"
//   //   PictureView { id: pic; ...  GestureArea { anchors.fill: parent; target: root.screen.camGestures } }
//
// A GestureTarget stands for the control on which gestures are made; the QML GestureArea
// (Qt Quick DragHandler and PinchHandler) feeds it pan, zoom, rotate and swipe events with
// their phase. Events reach its listeners only while the input mode is Gesture. Pan offsets
// are the movement since the gesture's previous event, in scene pixels; zoom factors are
// relative to the previous event. Taps are never taken by the gesture handlers.
#include <QObject>

#include <functional>
#include <vector>

namespace cvl::ui {

enum class InputMode { None, TouchPoint, Gesture };
enum class GestureKind { Pan, Zoom, Rotate, Swipe };
enum class GesturePhase { Begin, Update, End, All };

struct GestureEvent {
    GestureKind kind = GestureKind::Pan;
    GesturePhase phase = GesturePhase::Update;
    double offsetX = 0;  // pan: movement since the previous event; swipe: -1, 0 or 1
    double offsetY = 0;
    double scaleX = 1;  // zoom: factors relative to the previous event
    double scaleY = 1;
    double rotation = 0;  // rotate: degrees since the previous event
};

// The app-wide touch input: its mode and what the device delivers.
namespace Multitouch {
InputMode inputMode();
void setInputMode(InputMode mode);
// Whether the device delivers gesture events at all.
bool supportsGestureEvents();
// The gestures the device delivers, in the device's order.
std::vector<GestureKind> supportedGestures();

// Test seam: what the device reports, and back to the real device and mode None.
void setDevice(bool supportsGestureEvents, std::vector<GestureKind> supportedGestures);
void reset();
}  // namespace Multitouch

class GestureTarget : public QObject {
    Q_OBJECT

public:
    using Listener = std::function<void(const GestureEvent&)>;

    explicit GestureTarget(QObject* parent = nullptr) : QObject(parent) {}

    // Returns an id for removeGestureListener.
    int addGestureListener(GestureKind kind, Listener listener);
    void removeGestureListener(int id);
    int listenerCount(GestureKind kind) const;

    // Hands the event to the listeners of its kind, in the order they were added, when the
    // input mode is Gesture. Answers whether a listener got it.
    bool deliver(const GestureEvent& event);

    // Fed by GestureArea.qml. phase: 0 begin, 1 update, 2 end, 3 all.
    Q_INVOKABLE void pan(int phase, qreal offsetX, qreal offsetY);
    Q_INVOKABLE void zoom(int phase, qreal scaleX, qreal scaleY);
    Q_INVOKABLE void rotate(int phase, qreal degrees);
    Q_INVOKABLE void swipe(qreal offsetX, qreal offsetY);

private:
    struct Entry {
        int id;
        GestureKind kind;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace cvl::ui
