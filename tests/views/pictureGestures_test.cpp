// Fingers on the camera picture and the trail map in an offscreen 480x800 stage: touch
// sequences as a phone gives them, and where the picture is and how large afterwards.
#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>

#include "platform/ui/Gestures.h"
#include "platform/ui/Stage.h"
#include "support/app/devSiteScreenTest.h"
#include "valueObjects/Web_Cams.h"
#include "views/livecams.h"
#include "views/roadRows.h"
#include "views/viewMap.h"

namespace cvl::test {
namespace {

// One gesture: two fingers come down at a[0] and b[0] and move, in even steps, through the
// further points of a and b. With drag set, finger b lifts at its last point and finger a goes
// on alone by drag before it lifts; otherwise both lift together. With b empty it is a
// one-finger drag along a.
struct Stroke {
    std::vector<QPoint> a, b;
    QPoint drag{};
};

Stroke pinch(QPoint a0, QPoint b0, QPoint a1, QPoint b1, QPoint drag = {}) { return {{a0, a1}, {b0, b1}, drag}; }

class PictureGestures : public StageScreenTest {
protected:
    void SetUp() override {
        StageScreenTest::SetUp();
        navigator.registerScreen<livecams>("livecams");
        navigator.registerScreen<viewMap>("viewMap");
        ASSERT_NO_FATAL_FAILURE(loadStage());
    }

    ui::Picture* open(const QString& screen) {
        if (screen == "livecams") {
            auto cam = std::make_shared<Web_Cams>();
            cam->big_url(imageFolder + "webcam_1_big.jpg");
            auto* s = push<livecams>(screen, Value(RecordPtr(cam)));
            return s ? &s->camUrl : nullptr;
        }
        auto map = std::make_shared<TrailMapItem>("Shoreline Loop", "", "6.2 mi", imageFolder + "1_photo_9001.jpg");
        auto* s = push<viewMap>(screen, Value(RecordPtr(map)));
        return s ? &s->maplardge : nullptr;
    }

    void give(const Stroke& s) {
        QQuickWindow* w = stage->window();
        constexpr int steps = 10;
        auto at = [](const std::vector<QPoint>& path, std::size_t leg, int i) {
            return path[leg] + (path[leg + 1] - path[leg]) * i / steps;
        };
        if (s.b.empty()) {
            QTest::touchEvent(w, touch).press(0, s.a.front());
            for (std::size_t leg = 0; leg + 1 < s.a.size(); ++leg)
                for (int i = 1; i <= steps; ++i) QTest::touchEvent(w, touch).move(0, at(s.a, leg, i));
            QTest::touchEvent(w, touch).release(0, s.a.back());
            return;
        }
        QTest::touchEvent(w, touch).press(0, s.a.front()).press(1, s.b.front());
        for (std::size_t leg = 0; leg + 1 < s.a.size(); ++leg)
            for (int i = 1; i <= steps; ++i)
                QTest::touchEvent(w, touch).move(0, at(s.a, leg, i)).move(1, at(s.b, leg, i));
        if (s.drag.isNull()) {
            QTest::touchEvent(w, touch).release(0, s.a.back()).release(1, s.b.back());
            return;
        }
        QTest::touchEvent(w, touch).move(0, s.a.back()).release(1, s.b.back());
        for (int i = 1; i <= steps; ++i) QTest::touchEvent(w, touch).move(0, s.a.back() + s.drag * i / steps);
        QTest::touchEvent(w, touch).release(0, s.a.back() + s.drag);
    }

    QPointingDevice* touch = QTest::createTouchDevice();
};

TEST_F(PictureGestures, PinchesAndDragsScaleAndMoveThePictureAsTheFingersGo) {
    struct Case {
        const char* name;
        const char* screen;
        std::vector<Stroke> strokes;
        double x, y, scale;
    };
    // The picture's top-left corner is at (0, 56) in the window, below the action bar; the
    // fingers are well inside it at the start of each stroke.
    const Case cases[] = {
        {"fingers 100 to 200 apart double the scale, nothing lost at the start",
         "livecams",
         {pinch({190, 300}, {290, 300}, {140, 300}, {340, 300})},
         0, 0, 2},
        {"two pinches in a row build up",
         "livecams",
         {pinch({190, 300}, {290, 300}, {165, 300}, {315, 300}),
          pinch({190, 300}, {290, 300}, {165, 300}, {315, 300})},
         0, 0, 2.25},
        {"a third and a fourth pinch go on from where the others left it",
         "livecams",
         {pinch({190, 300}, {290, 300}, {165, 300}, {315, 300}),
          pinch({190, 300}, {290, 300}, {165, 300}, {315, 300}),
          pinch({200, 250}, {200, 350}, {200, 200}, {200, 400}),
          pinch({140, 300}, {340, 300}, {190, 300}, {290, 300})},
         0, 0, 2.25},
        {"a pinch, then the finger left down drags 30 px: the picture moves 90 px",
         "livecams",
         {pinch({190, 300}, {290, 300}, {165, 300}, {315, 300}, {30, 0})},
         90, 0, 1.5},
        {"a zoom-out pinch shrinks about the top-left corner and leaves it there",
         "livecams",
         {pinch({140, 300}, {340, 300}, {200, 300}, {280, 300})},
         0, 0, 0.4},
        {"fingers that fall outside the shrinking picture keep pinching",
         "livecams",
         {Stroke{{{140, 300}, {210, 300}, {180, 300}}, {{340, 300}, {270, 300}, {300, 300}}}},
         0, 0, 0.6},
        {"a one-finger drag pans by three times its movement",
         "livecams",
         {Stroke{{{200, 300}, {220, 290}}, {}}},
         60, -30, 1},
        {"on the trail map: two pinches and a drag",
         "viewMap",
         {pinch({190, 300}, {290, 300}, {165, 300}, {315, 300}),
          pinch({190, 300}, {290, 300}, {165, 300}, {315, 300}, {30, -20})},
         90, -60, 2.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Picture* picture = open(c.screen);
        ASSERT_NE(picture, nullptr);
        for (const Stroke& s : c.strokes) give(s);
        EXPECT_NEAR(picture->scaleX(), c.scale, 1e-9);
        EXPECT_NEAR(picture->scaleY(), c.scale, 1e-9);
        EXPECT_NEAR(picture->x(), c.x, 1e-9);
        EXPECT_NEAR(picture->y(), c.y, 1e-9);
        navigator.clear();
        processDeferredDeletes();
    }
}

}  // namespace
}  // namespace cvl::test
