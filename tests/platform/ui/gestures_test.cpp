/*
 * Drives a gesture target in two ways: by direct calls with finger positions and times, and by
 * touch events sent to a QML area in a real window. The fixture's listeners append what the target
 * delivers to one vector, in order of delivery. The tests then add up pan offsets, multiply zoom
 * factors and count swipes, so they check totals and not how many events a movement is split into.
 * The input mode and the device description are static state shared by all targets, so they are
 * reset around each test, and gesture mode has to be set before touches are fed in.
 */
#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <memory>

#include "platform/ui/Gestures.h"

using namespace cvl::ui;

namespace {

class GesturesTest : public ::testing::Test {
protected:
    // The mode and the device are static, so what one test sets would still hold in the next one
    // of the same process. TearDown also runs after a failed ASSERT in the test body, so the state
    // is put back then too.
    void SetUp() override { Multitouch::reset(); }
    void TearDown() override { Multitouch::reset(); }

    // Every event the target hands on, by kind.
    std::vector<GestureEvent> received;
    // The listeners capture the fixture and are not removed again, so the target must not outlive
    // it. Call this once per target: a second call would record each event twice and double the
    // sums.
    void listenToAll(GestureTarget& target) {
        for (GestureKind kind : {GestureKind::Pan, GestureKind::Zoom, GestureKind::Rotate, GestureKind::Swipe})
            target.addGestureListener(kind, [this](const GestureEvent& e) { received.push_back(e); });
    }
};

TEST_F(GesturesTest, EventsReachTheListenersOfTheirKindOnlyInGestureMode) {
    GestureTarget target;
    int pans = 0, zooms = 0;
    target.addGestureListener(GestureKind::Pan, [&](const GestureEvent& e) {
        ++pans;
        EXPECT_EQ(e.offsetX, 10);
        EXPECT_EQ(e.offsetY, -4);
        EXPECT_EQ(e.phase, GesturePhase::Update);
    });
    target.addGestureListener(GestureKind::Zoom, [&](const GestureEvent&) { ++zooms; });

    // The listeners were added while the mode was None and still work once the mode becomes
    // Gesture below, so the mode counts when an event is delivered, not when a listener is added.
    for (InputMode mode : {InputMode::None, InputMode::TouchPoint}) {
        Multitouch::setInputMode(mode);
        target.pan(1, 10, -4);
        EXPECT_EQ(pans, 0);
    }
    Multitouch::setInputMode(InputMode::Gesture);
    target.pan(1, 10, -4);
    target.swipe(1, 0);  // nobody listens to swipes
    EXPECT_EQ(pans, 1);
    EXPECT_EQ(zooms, 0);
}

TEST_F(GesturesTest, ListenersCanBeRemovedAlsoWhileAnEventIsDelivered) {
    Multitouch::setInputMode(InputMode::Gesture);
    GestureTarget target;
    int first = 0, second = 0;
    // Declared before the first listener because that one captures it by reference; its value
    // arrives only when the second listener is added. From the second zoom on, the first listener
    // removes an id that is already gone, which must do no harm.
    int secondId = 0;
    target.addGestureListener(GestureKind::Zoom, [&](const GestureEvent&) {
        ++first;
        target.removeGestureListener(secondId);
    });
    secondId = target.addGestureListener(GestureKind::Zoom, [&](const GestureEvent&) { ++second; });
    EXPECT_EQ(target.listenerCount(GestureKind::Zoom), 2);
    target.zoom(1, 2, 2);
    // After the first zoom both counts are 1 and the second listener is removed; this one reaches
    // the first listener alone, giving 2 and 1.
    target.zoom(1, 2, 2);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);  // it was already on its way the first time
    EXPECT_EQ(target.listenerCount(GestureKind::Zoom), 1);
}

TEST_F(GesturesTest, TheDeviceReportsItsSupportAndTestsCanReplaceIt) {
    EXPECT_TRUE(Multitouch::supportsGestureEvents());
    const auto real = Multitouch::supportedGestures();
    EXPECT_NE(std::find(real.begin(), real.end(), GestureKind::Pan), real.end());
    EXPECT_NE(std::find(real.begin(), real.end(), GestureKind::Zoom), real.end());

    // The replaced list comes back in the order it was given. With support switched off the list
    // reads as empty, although Pan is passed along with it.
    Multitouch::setDevice(true, {GestureKind::Swipe, GestureKind::Pan});
    EXPECT_EQ(Multitouch::supportedGestures(), (std::vector{GestureKind::Swipe, GestureKind::Pan}));
    Multitouch::setDevice(false, {GestureKind::Pan});
    EXPECT_FALSE(Multitouch::supportsGestureEvents());
    EXPECT_TRUE(Multitouch::supportedGestures().empty());

    // The mode is moved off its default first, so that the reset has something to undo: it must
    // restore both the real device and the mode None.
    Multitouch::setInputMode(InputMode::Gesture);
    Multitouch::reset();
    EXPECT_TRUE(Multitouch::supportsGestureEvents());
    EXPECT_EQ(Multitouch::inputMode(), InputMode::None);
}

// Fingers handed to the target as the area reports them, at given times.
TEST_F(GesturesTest, FingersBecomePansPinchesAndSwipesMeasuredFromThePreviousEvent) {
    struct Touch {
        char what;  // 'p' press, 'm' move, 'r' release
        int id;
        double x, y;
        qint64 ms;
    };
    // The expected values are totals over a whole case: pans are summed and zooms multiplied, so
    // 0, 0 and 1 stand for no pan and no zoom.
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        double panX, panY, zoom;
        int swipes;
    };
    // In the second-finger case the fingers are 100 apart (120 and 220) when the second comes down
    // and 200 apart after its move, so the zoom is 2, and the 20 panned before stays counted. For
    // two fingers on one spot the starting distance is 0 and no ratio can be formed; the first
    // distance of 50 serves as the start, and 100 after it gives 2.
    const Case cases[] = {
        {"a finger that stays within the threshold is a tap, not a pan",
         {{'p', 0, 100, 100, 0}, {'m', 0, 103, 102, 50}, {'r', 0, 103, 102, 100}}, 0, 0, 1, 0},
        {"a pan's first event carries the movement since the press",
         {{'p', 0, 100, 100, 0}, {'m', 0, 115, 100, 200}, {'m', 0, 130, 90, 400}, {'r', 0, 130, 90, 600}}, 30, -10, 1, 0},
        {"a quick drag is also a swipe",
         {{'p', 0, 100, 100, 0}, {'m', 0, 150, 100, 20}, {'r', 0, 200, 100, 40}}, 100, 0, 1, 1},
        {"a quick drag that stopped before the finger lifted is no swipe",
         {{'p', 0, 100, 100, 0}, {'m', 0, 200, 100, 40}, {'r', 0, 200, 100, 400}}, 100, 0, 1, 0},
        {"a second finger ends the pan and pinches from where both fingers came down",
         {{'p', 0, 100, 100, 0}, {'m', 0, 120, 100, 10}, {'p', 1, 220, 100, 20}, {'m', 1, 320, 100, 30},
          {'r', 0, 120, 100, 40}, {'r', 1, 320, 100, 50}},
         20, 0, 2, 0},
        {"a third finger takes no part",
         {{'p', 0, 100, 100, 0}, {'p', 1, 200, 100, 0}, {'p', 2, 300, 300, 0}, {'m', 2, 900, 900, 10},
          {'m', 1, 300, 100, 20}, {'r', 2, 900, 900, 30}, {'r', 0, 100, 100, 40}, {'r', 1, 300, 100, 40}},
         0, 0, 2, 0},
        {"the finger left down after a pinch pans on from where the pinch left it, never swiping the pinch",
         {{'p', 0, 100, 100, 0}, {'p', 1, 200, 100, 0}, {'m', 1, 300, 100, 10}, {'r', 1, 300, 100, 20},
          {'m', 0, 100, 130, 500}, {'r', 0, 100, 130, 900}},
         0, 30, 2, 0},
        {"two fingers that came down on one spot pinch from their first distance",
         {{'p', 0, 100, 100, 0}, {'p', 1, 100, 100, 0}, {'m', 1, 150, 100, 10}, {'m', 1, 200, 100, 20},
          {'r', 0, 100, 100, 30}, {'r', 1, 200, 100, 30}},
         0, 0, 2, 0},
    };
    Multitouch::setInputMode(InputMode::Gesture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GestureTarget target;
        // The cases are laid out around these two limits. The tap moves 3 and 2, about 3.6 in all,
        // and stays under 10, while the slow pan starts with 15. The quick drag covers 100 in 40
        // ms, or 2500 per second, above 1000; the slow pan covers about 32 in 400 ms, or 79 per
        // second. Changing either limit means checking the table again.
        target.setPanThreshold(10);
        target.setSwipeSpeed(1000);
        // The vector belongs to the fixture and would carry over between cases, whereas the target
        // is new for each case and so starts with no finger down.
        received.clear();
        listenToAll(target);
        for (const Touch& t : c.touches) {
            const QPointF at(t.x, t.y);
            // The conditional expression is used as a statement; any letter other than 'p' and 'm'
            // counts as a release.
            t.what == 'p' ? target.touchPressed(t.id, at, t.ms)
            : t.what == 'm' ? target.touchMoved(t.id, at, t.ms)
                            : target.touchReleased(t.id, at, t.ms);
        }
        double panX = 0, panY = 0, zoom = 1;
        int swipes = 0;
        for (const auto& e : received) {
            if (e.kind == GestureKind::Pan) panX += e.offsetX, panY += e.offsetY;
            if (e.kind == GestureKind::Zoom) zoom *= e.scaleX;
            // The comparison adds 1 for a swipe and 0 for any other kind.
            swipes += e.kind == GestureKind::Swipe;
        }
        EXPECT_DOUBLE_EQ(panX, c.panX);
        EXPECT_DOUBLE_EQ(panY, c.panY);
        EXPECT_DOUBLE_EQ(zoom, c.zoom);
        EXPECT_EQ(swipes, c.swipes);
    }
}

// The QML area, driven by touches as a finger gives them.
class GestureAreaTest : public GesturesTest {
protected:
    // The base class sets the mode back to None, so gesture mode must be set after it. The context
    // property has to exist before load() creates the item, whose target binding looks it up.
    // Touches need an exposed window, so SetUp waits for it; a failed ASSERT here keeps the test
    // body from running.
    void SetUp() override {
        GesturesTest::SetUp();
        Multitouch::setInputMode(InputMode::Gesture);
        listenToAll(target);
        view.engine()->rootContext()->setContextProperty("gestureTarget", &target);
        view.resize(400, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void load() {
        QQmlComponent component(view.engine());
        component.setData(R"(
            import QtQuick
            import "qrc:/Cindervale/Ui"
            Item {
                property int taps: 0
                TapHandler { onTapped: parent.taps++ }
                GestureArea {
                    objectName: "area"; x: 100; y: 100; width: 200; height: 200
                    target: gestureTarget
                    swipeSpeed: 300  // px/s: well apart from the tests' slow and quick drags
                }
            })", QUrl("qrc:/test/inline.qml"));
        // The unique_ptr owns the item. The parent item set below only places it in the window's
        // scene and does not take ownership.
        root.reset(qobject_cast<QQuickItem*>(component.create(view.rootContext())));
        ASSERT_TRUE(root) << component.errorString().toStdString();
        root->setParentItem(view.contentItem());
        root->setSize(QSizeF(400, 400));
    }

    // Filters by kind because swipes use the same offset fields for their direction: a swipe to
    // the right would add 1 to the pan distance.
    double sum(GestureKind kind, double GestureEvent::*field) const {
        double total = 0;
        for (const auto& e : received)
            if (e.kind == kind) total += e.*field;
        return total;
    }
    // Starts from 1, so a recording without an event of this kind gives the neutral factor.
    double product(GestureKind kind, double GestureEvent::*field) const {
        double total = 1;
        for (const auto& e : received)
            if (e.kind == kind) total *= e.*field;
        return total;
    }

    // Members are destroyed in reverse order, and this order relies on it: the item goes before
    // the view whose engine created it, and the target outlives the view whose QML context points
    // to it.
    GestureTarget target;
    QQuickView view;
    std::unique_ptr<QQuickItem> root;
    QPointingDevice* touch = QTest::createTouchDevice();
};

TEST_F(GestureAreaTest, AOneFingerDragGivesPansThatAddUpToTheMovement) {
    load();
    QTest::touchEvent(&view, touch).press(0, QPoint(150, 150));
    // Ten steps of 6 and -3 end at 210, 120, which is where the finger lifts, so the pans must add
    // up to 60 and -30, including the part moved before the pan was recognised.
    for (int i = 1; i <= 10; ++i) {
        QTest::qWait(5);
        QTest::touchEvent(&view, touch).move(0, QPoint(150 + 6 * i, 150 - 3 * i));
    }
    QTest::touchEvent(&view, touch).release(0, QPoint(210, 120));
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front().phase, GesturePhase::Begin);
    EXPECT_DOUBLE_EQ(sum(GestureKind::Pan, &GestureEvent::offsetX), 60);
    EXPECT_DOUBLE_EQ(sum(GestureKind::Pan, &GestureEvent::offsetY), -30);
    // The drag may be quick enough to count as a swipe, depending on how long the waits really
    // take. A swipe comes after the pan's End, so the phase is then read from the event before the
    // last.
    EXPECT_EQ(received.back().kind == GestureKind::Swipe ? received[received.size() - 2].phase : received.back().phase,
              GesturePhase::End);
}

TEST_F(GestureAreaTest, AQuickDragEndsWithASwipeInItsDirection) {
    load();
    // Twelve pixels every 5 ms is about 2400 px/s, far above the area's 300; three pixels every
    // 100 ms is 30 px/s, far below. The wide margins keep the result the same when a wait runs
    // longer than asked.
    struct Case {
        QPoint step;
        int waitMs;
        int swipes;
        double x, y;
    } cases[] = {
        {{12, 0}, 5, 1, 1, 0},
        {{0, -12}, 5, 1, 0, -1},
        {{3, 0}, 100, 0, 0, 0},  // a slow drag is only a pan
    };
    for (const Case& c : cases) {
        received.clear();
        const QPoint start(200, 200);
        QTest::touchEvent(&view, touch).press(0, start);
        for (int i = 1; i <= 6; ++i) {
            QTest::qWait(c.waitMs);
            QTest::touchEvent(&view, touch).move(0, start + c.step * i);
        }
        QTest::touchEvent(&view, touch).release(0, start + c.step * 6);
        std::vector<GestureEvent> swipes;
        for (const auto& e : received)
            if (e.kind == GestureKind::Swipe) swipes.push_back(e);
        // An ASSERT, because the checks below read the first swipe and must not do so when none
        // came.
        ASSERT_EQ(int(swipes.size()), c.swipes) << c.step.x() << "," << c.step.y();
        if (c.swipes) {
            EXPECT_EQ(swipes[0].offsetX, c.x);
            EXPECT_EQ(swipes[0].offsetY, c.y);
            EXPECT_EQ(swipes[0].phase, GesturePhase::All);
        }
        QTest::qWait(50);
    }
}

TEST_F(GestureAreaTest, APinchGivesZoomFactorsWhoseProductIsThePinchsScale) {
    load();
    // Both fingers come down in one event and lift in one event, so there is no time with a single
    // finger down that could add a pan; the offset sum at the end must be exactly 0.
    QTest::touchEvent(&view, touch).press(0, QPoint(150, 200)).press(1, QPoint(250, 200));
    for (int i = 1; i <= 10; ++i) {
        QTest::qWait(5);
        QTest::touchEvent(&view, touch).move(0, QPoint(150 - 2 * i, 200)).move(1, QPoint(250 + 2 * i, 200));
    }
    QTest::touchEvent(&view, touch).release(0, QPoint(130, 200)).release(1, QPoint(270, 200));
    // The fingers went from 100 apart to 140 apart, all of it counted.
    const double scale = product(GestureKind::Zoom, &GestureEvent::scaleX);
    // The scale is a product of several rounded factors, so it is compared with a small tolerance.
    EXPECT_NEAR(scale, 1.4, 1e-9);
    EXPECT_DOUBLE_EQ(product(GestureKind::Zoom, &GestureEvent::scaleY), scale);
    EXPECT_DOUBLE_EQ(sum(GestureKind::Pan, &GestureEvent::offsetX), 0);
}

TEST_F(GestureAreaTest, TapsStillActAsTapsAndTouchesOutsideTheAreaGiveNoGesture) {
    load();
    QTest::touchEvent(&view, touch).press(0, QPoint(200, 200));
    QTest::touchEvent(&view, touch).release(0, QPoint(200, 200));
    // The area starts at 100, so this drag from 20 to 70 stays outside it. It also moves too far
    // to be a tap, which leaves the count at the one tap made inside the area.
    QTest::touchEvent(&view, touch).press(0, QPoint(20, 20));
    for (int i = 1; i <= 5; ++i) QTest::touchEvent(&view, touch).move(0, QPoint(20 + 10 * i, 20));
    QTest::touchEvent(&view, touch).release(0, QPoint(70, 20));
    EXPECT_EQ(root->property("taps").toInt(), 1);
    EXPECT_TRUE(received.empty());
}

}  // namespace
