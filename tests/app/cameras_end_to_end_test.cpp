// The live cameras tapped through like a user, in the whole app (offscreen, 480 x 800) against
// the development site: home -> camera list -> a camera's picture, dragged -> back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "DevSite.h"
#include "cindervalelocal.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "support/app/siteRouting.h"
#include "support/app/uiTestSupport.h"
#include "views/livecams.h"

namespace cvl::test {
namespace {

// An upper limit: qWaitFor returns as soon as its condition holds, so a passing run seldom takes
// this long.
constexpr int waitMs = 8000;

// The cameras of the site's sample data, in their order.
QJsonArray sampleCameras() {
    // If the file can't be opened the result is an empty array, which the test's check for at
    // least two cameras turns into a failure.
    QFile file(QDir(QStringLiteral(CVL_DEVSITE_DATA_DIR)).filePath("cameras.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object().value("cameras").toArray();
}

class CamerasEndToEnd : public ::testing::Test {
protected:
    // The order matters: the site listens before its base URL is handed to the routing, and the
    // engine is routed before start(), so that requests of the first screen already go to the test
    // site.
    void SetUp() override {
        ASSERT_NE(site.listen(0), 0);
        routing = std::make_unique<SiteRouting>(site.baseUrl());
        app = std::make_unique<cindervalelocal>();
        routing->routeEngine(app->stage()->engine());
        app->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app->window()));
    }
    // The app goes first and its deferred deletions run while the routing still exists. Multitouch
    // is reached through static calls, so its state is reset here rather than carried into the
    // next test.
    void TearDown() override {
        app.reset();
        processDeferredDeletes();
        routing.reset();
        ui::Multitouch::reset();
    }
    QQuickItem* item(const QString& name) const { return findItem(app->stage()->root(), name); }
    // A failed ASSERT returns from this helper alone; the test body goes on after it. Running the
    // deferred deletions after the tap keeps a screen that was just left out of later lookups by
    // name.
    void tapItem(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(shows(target));
        tap(app->window(), target);
        processDeferredDeletes();
    }
    void screenshot(const QString& name) const {
        QDir().mkpath(CVL_TEST_OUTPUT_DIR);
        EXPECT_TRUE(app->window()->grabWindow().save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/cameras_%1.png").arg(name)));
    }

    // Declared first and so destroyed last, after TearDown() has already released the app and the
    // routing.
    devsite::DevSite site;
    std::unique_ptr<SiteRouting> routing;
    std::unique_ptr<cindervalelocal> app;
};

TEST_F(CamerasEndToEnd, FromHomeToACamerasPictureAndBack) {
    const QJsonArray cameras = sampleCameras();
    ASSERT_GE(cameras.size(), 2);

    tapItem(item("homeButton3"));
    ASSERT_EQ(app->navigator()->activeViewName(), "resortcams");
    QQuickItem* list = item("resortList");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->property("count").toInt() == cameras.size(); }, waitMs));
    for (int i = 0; i < 2; ++i) {
        QQuickItem* row = findItem(list, QStringLiteral("row%1").arg(i));
        ASSERT_NE(row, nullptr);
        const QJsonObject cam = cameras.at(i).toObject();
        EXPECT_EQ(findItem(row, "rowLabel")->property("text").toString(), cam.value("Title").toString());
        EXPECT_EQ(findItem(row, "rowMessage")->property("text").toString(), cam.value("sub_title").toString());
    }
    // Null means the item has left the tree; one that was merely hidden would fail here.
    EXPECT_EQ(item("bi"), nullptr);
    // Status 1 is Image.Ready, so the screenshot is taken with the second row's icon loaded.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return findItem(findItem(list, "row1"), "rowIcon")->property("status").toInt() == 1; }, waitMs));
    screenshot("1_list");

    tapItem(findItem(list, "row1"));
    ASSERT_EQ(app->navigator()->activeViewName(), "livecams");
    auto* screen = qobject_cast<livecams*>(app->navigator()->activeView());
    ASSERT_NE(screen, nullptr);
    // Any answer ends the wait, even an error status, so a failed request shows up in the next
    // check with its code instead of as a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->camUrl.status() != 0; }, waitMs));
    EXPECT_EQ(screen->camUrl.status(), 200);
    // Row 1 was tapped, and rows count from 0, so the second camera's record is expected.
    EXPECT_EQ(screen->camUrl.source().toString(), cameras.at(1).toObject().value("big_url").toString());
    QTest::qWait(50);
    screenshot("2_picture");

    QPointingDevice* touch = QTest::createTouchDevice();
    const QPoint from = windowRect(item("camUrl")).center().toPoint();
    // Ten moves of 2 pixels take the finger 20 pixels to the left. The release is at the point of
    // the last move, so it adds no distance. The short waits let the events be handled one by one.
    QTest::touchEvent(app->window(), touch).press(0, from);
    for (int i = 1; i <= 10; ++i) {
        QTest::qWait(5);
        QTest::touchEvent(app->window(), touch).move(0, from + QPoint(-2 * i, 0));
    }
    QTest::touchEvent(app->window(), touch).release(0, from + QPoint(-20, 0));
    // The expected -60 is three times the 20 pixels the finger travelled.
    EXPECT_NEAR(screen->camUrl.x(), -60, 0.5);

    QTest::keyClick(app->window(), Qt::Key_Back);
    processDeferredDeletes();
    EXPECT_EQ(app->navigator()->activeViewName(), "resortcams");
    // Leaving the picture has to leave the input mode at Gesture, since the mode is shared by the
    // whole app and not held by one screen.
    EXPECT_EQ(ui::Multitouch::inputMode(), ui::InputMode::Gesture);
}

}  // namespace
}  // namespace cvl::test
