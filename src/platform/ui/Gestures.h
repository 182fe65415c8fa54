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
//   //   import Cindervale.Ui
//   //   PictureView { id: pic; ...  GestureArea { anchors.fill: parent; target: root.screen.camGestures } }
//
// A GestureTarget stands for the control on which gestures are made. The QML GestureArea
// (two Qt Quick PointHandlers) hands it the fingers' presses, moves and releases in scene
// pixels, and the target turns them into pan, zoom, rotate and swipe events with their phase:
// one finger pans, two fingers pinch. Events reach its listeners only while the input mode is
// Gesture. Pan offsets are the movement since the gesture's previous event; zoom factors are
// relative to the previous event, so that their product over a pinch is the ratio of the
// fingers' distance at its end to their distance when the second finger came down. Taps are
// never taken by the gesture handlers.
#include <QElapsedTimer>
#include <QObject>
#include <QPointF>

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
    // A one-finger drag released at least this fast (scene pixels per second) is also a swipe.
    Q_PROPERTY(qreal swipeSpeed READ swipeSpeed WRITE setSwipeSpeed NOTIFY swipeSpeedChanged)
    // A finger's pan begins once it has moved this far (scene pixels) from where it came down
    // or from where a pinch left it; the first pan event carries all of that movement.
    Q_PROPERTY(qreal panThreshold READ panThreshold WRITE setPanThreshold NOTIFY panThresholdChanged)

public:
    using Listener = std::function<void(const GestureEvent&)>;

    explicit GestureTarget(QObject* parent = nullptr);

    // Returns an id for removeGestureListener.
    int addGestureListener(GestureKind kind, Listener listener);
    void removeGestureListener(int id);
    int listenerCount(GestureKind kind) const;

    // Hands the event to the listeners of its kind, in the order they were added, when the
    // input mode is Gesture. Answers whether a listener got it.
    bool deliver(const GestureEvent& event);

    // Fingers, as GestureArea.qml reports them: id and position in scene pixels. Two fingers
    // are followed at a time; others are ignored. The timed forms take the time of the report
    // in milliseconds of any steady clock.
    Q_INVOKABLE void touchPressed(int id, qreal sceneX, qreal sceneY);
    Q_INVOKABLE void touchMoved(int id, qreal sceneX, qreal sceneY);
    Q_INVOKABLE void touchReleased(int id, qreal sceneX, qreal sceneY);
    void touchPressed(int id, QPointF scenePos, qint64 msecs);
    void touchMoved(int id, QPointF scenePos, qint64 msecs);
    void touchReleased(int id, QPointF scenePos, qint64 msecs);

    // Gesture events as they are. phase: 0 begin, 1 update, 2 end, 3 all.
    Q_INVOKABLE void pan(int phase, qreal offsetX, qreal offsetY);
    Q_INVOKABLE void zoom(int phase, qreal scaleX, qreal scaleY);
    Q_INVOKABLE void rotate(int phase, qreal degrees);
    Q_INVOKABLE void swipe(qreal offsetX, qreal offsetY);

    qreal swipeSpeed() const { return swipeSpeed_; }
    void setSwipeSpeed(qreal speed);
    qreal panThreshold() const { return panThreshold_; }
    void setPanThreshold(qreal distance);

signals:
    void swipeSpeedChanged();
    void panThresholdChanged();

private:
    struct Entry {
        int id;
        GestureKind kind;
        Listener listener;
    };
    struct Finger {
        int id;
        QPointF pos;
    };
    struct Sample {
        qint64 msecs;
        QPointF pos;
    };

    Finger* finger(int id);
    // The one finger, or the pinch, starts again from where the fingers are now.
    void startPan(qint64 msecs);
    void startPinch();
    void endPan(bool mayBeSwipe, qint64 msecs);
    void endPinch();
    void followPan(qint64 msecs);
    void followPinch();

    std::vector<Entry> listeners_;
    int nextId_ = 1;

    qreal swipeSpeed_ = 1000;
    qreal panThreshold_;
    QElapsedTimer clock_;
    std::vector<Finger> fingers_;  // in the order they came down, two at most
    // One finger: where the last pan event left it (or where it started), whether its pan has
    // begun, and its recent positions for the speed at its release.
    QPointF panFrom_;
    bool panning_ = false;
    std::vector<Sample> trail_;
    // Two fingers: their distance and angle at the last zoom and rotate events.
    double pinchDistance_ = 0;
    double pinchAngle_ = 0;
    bool zooming_ = false;
    bool rotating_ = false;
};

}  // namespace cvl::ui
