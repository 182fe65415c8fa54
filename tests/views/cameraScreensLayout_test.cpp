// The layouts of the camera list and the camera picture in an offscreen 480x800 stage, with
// the pictures of the development site.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include "platform/ui/Gestures.h"
#include "platform/ui/Stage.h"
#include "support/app/devSiteScreenTest.h"
#include "support/app/siteRouting.h"
#include "views/livecams.h"
#include "views/resortcams.h"

namespace cvl::test {
namespace {

// Receives the store link in place of the device. QDesktopServices calls the slot by its name,
// which needs the Q_OBJECT macro and the moc include at the end of the file.
class StoreCatcher : public QObject {
    Q_OBJECT
public:
    QStringList links;
public slots:
    void open(const QUrl& url) { links << url.toString(); }
};

// Builds the picture paths from the id: camera 2 gets webcam_2_thumb.jpg for its row and
// webcam_2_big.jpg for the picture screen.
Value camera(int id, const char* title, const char* subtitle) {
    const std::string folder = "http://127.0.0.1:8888/custom/domain_1/image_files/webcam_" + std::to_string(id);
    return gatewayObject({{"id", Value(id)},
                          {"thumb_url", Value(folder + "_thumb.jpg")},
                          {"big_url", Value(folder + "_big.jpg")},
                          {"Title", Value(title)},
                          {"sub_title", Value(subtitle)}});
}

class CameraScreensLayout : public StageScreenTest {
protected:
    void SetUp() override {
        StageScreenTest::SetUp();
        navigator.registerScreen<resortcams>("resortcams");
        navigator.registerScreen<livecams>("livecams");
        // A fatal failure inside loadStage returns from that function alone; this wrapper ends
        // SetUp as well, so nothing goes on without a stage.
        ASSERT_NO_FATAL_FAILURE(loadStage(&images));
        // The handler is registered for the whole process and keeps a pointer to `device`, so
        // TearDown has to remove it before the fixture is destroyed.
        QDesktopServices::setUrlHandler("market", &device, "open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("market");
        StageScreenTest::TearDown();
    }
    // The camera list with its answer, then the picture of its first camera.
    livecams* openFirstCamera() {
        // Goes the way a user does: the list's answer comes in, events run so that the rows exist,
        // and then a tap on the first row pushes the picture screen.
        navigator.pushView("resortcams");
        transport->replyResult(onlyRequestTo("WebCamsService.getAllWeb_Cams"),
                               gatewayList({camera(1, "Harbour Marina", "Boat slips and the fuel dock")}));
        QCoreApplication::processEvents();
        tap(stage->window(), findItem(item("resortList"), "row0"));
        processDeferredDeletes();
        auto* screen = qobject_cast<livecams*>(navigator.activeView());
        // Null tells the caller that the tap didn't lead to the picture screen; the tests assert
        // on it.
        if (!screen) return nullptr;
        answerSponsors(9001);
        // A spy records only what is emitted after it was made. It waits just while the picture is
        // still loading, otherwise it would sit out the full five seconds for a signal that has
        // already passed.
        QSignalSpy loaded(&screen->camUrl, &ui::Picture::httpStatus);
        if (screen->camUrl.isLoading()) loaded.wait(5000);
        QTest::qWait(50);
        return screen;
    }
    // A one-finger drag from `from` by `by`, in small steps as a finger moves.
    void drag(QPointF from, QPointF by) {
        // The temporary touch sequence sends its event when the statement ends, so press, moves
        // and release arrive as separate events.
        QTest::touchEvent(stage->window(), touch).press(0, from.toPoint());
        // Ten equal steps: for a drag by (20, 10) the finger moves (2, 1) each time and is at the
        // full distance before the release.
        for (int i = 1; i <= 10; ++i) {
            QTest::qWait(5);
            QTest::touchEvent(stage->window(), touch).move(0, (from + by * i / 10.0).toPoint());
        }
        QTest::touchEvent(stage->window(), touch).release(0, (from + by).toPoint());
        QCoreApplication::processEvents();
    }

    RoutingNetworkAccessManagerFactory images{site->baseUrl()};
    QPointingDevice* touch = QTest::createTouchDevice();
    StoreCatcher device;
};

TEST_F(CameraScreensLayout, TheCameraListShowsRowsTheTextAndTheStoreButton) {
    navigator.pushView("resortcams");
    EXPECT_TRUE(shows(item("bi")));
    transport->replyResult(onlyRequestTo("WebCamsService.getAllWeb_Cams"),
                           gatewayList({camera(1, "Harbour Marina", "Boat slips and the fuel dock"),
                                        camera(2, "North Beach", "Swimming area, looking west"),
                                        camera(4, "Cinder Peak Summit", "Top of the chairlift")}));
    QCoreApplication::processEvents();
    // The indicator is taken out of the item tree, not just hidden, so it has no parent item any
    // more.
    EXPECT_EQ(item("bi")->parentItem(), nullptr);

    const char* titles[] = {"Harbour Marina", "North Beach", "Cinder Peak Summit"};
    // Expected sizes are multiplied by the stage's scale, so the checks hold for other densities
    // than 1.
    const double density = stage->property("densityScale").toDouble();
    QQuickItem* list = item("resortList");
    for (int i = 0; i < 3; ++i) {
        QQuickItem* row = findItem(list, QStringLiteral("row%1").arg(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_TRUE(shows(row));
        EXPECT_EQ(findItem(row, "rowLabel")->property("text").toString(), titles[i]);
        QQuickItem* icon = findItem(row, "rowIcon");
        EXPECT_DOUBLE_EQ(icon->width(), 100 * density);
        EXPECT_DOUBLE_EQ(icon->height(), 100 * density);
    }
    QQuickItem* text = item("richTxt");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(shows(text));
    EXPECT_TRUE(text->property("text").toString().contains("Cindervale Lake"));
    QQuickItem* button = item("storeButton");
    ASSERT_NE(button, nullptr);
    EXPECT_GE(windowRect(list).bottom(), windowRect(list).top() + 300);  // the list keeps most of the screen
    EXPECT_LE(windowRect(button).bottom(), stage->window()->height());

    // Let the thumbnails come before the picture is taken.
    for (int i = 0; i < 50; ++i) {
        QQuickItem* icon = findItem(findItem(list, "row2"), "rowIcon");
        if (icon->property("status").toInt() == 1) break;  // Image.Ready
        QTest::qWait(20);
    }
    // The 4:3 thumbnails fill their square box.
    for (int i = 0; i < 3; ++i) {
        QQuickItem* icon = findItem(findItem(list, QStringLiteral("row%1").arg(i)), "rowIcon");
        ASSERT_TRUE(QTest::qWaitFor([&] { return icon->property("status").toInt() == 1; }, 5000)) << i;
        // At density 1 the painted size must be 100 by 100, so the picture is stretched. Keeping
        // the proportions of a 4:3 picture inside the box would paint 100 by 75.
        EXPECT_DOUBLE_EQ(icon->property("paintedWidth").toDouble(), 100 * density) << i;
        EXPECT_DOUBLE_EQ(icon->property("paintedHeight").toDouble(), 100 * density) << i;
    }
    screenshot("resortcams");

    tap(stage->window(), button);
    // The tap hands the link to the device and pushes nothing, so the camera list stays active.
    EXPECT_EQ(device.links, QStringList{"market://details?id=air.com.tallowmark.roamcoast"});
    EXPECT_EQ(navigator.activeViewName(), "resortcams");
}

TEST_F(CameraScreensLayout, ADragOnThePictureMovesItThreeTimesAsFarAndElsewhereNothing) {
    livecams* screen = openFirstCamera();
    ASSERT_NE(screen, nullptr);
    QQuickItem* picture = item("camUrl");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(shows(picture));
    EXPECT_FALSE(shows(item("bi")));
    screenshot("livecams");

    // Measured before the drag, as the picture's item moves with it.
    const QRectF frame = windowRect(picture);
    drag(frame.center(), QPointF(20, 10));
    // Three times the finger's way: 20 becomes 60 and 10 becomes 30. Half a pixel is allowed for
    // rounding.
    EXPECT_NEAR(screen->camUrl.x(), 60, 0.5);
    EXPECT_NEAR(screen->camUrl.y(), 30, 0.5);
    EXPECT_NEAR(windowRect(picture).left(), frame.left() + 60, 0.5);

    // On the sponsored listings: no gesture reaches the picture.
    QQuickItem* sponsors = item("list2");
    // The band to drag on exists only if the sponsored rows were laid out; without a height the
    // next drag could land elsewhere.
    ASSERT_TRUE(sponsors && sponsors->height() > 0);
    const QRectF band = windowRect(sponsors);
    drag(QPointF(band.center().x(), band.top() + 10), QPointF(30, 0));
    // Still 60 from the first drag; had the gesture reached the picture, x would now be 150.
    EXPECT_NEAR(screen->camUrl.x(), 60, 0.5);

    // In gesture mode a tap is still a tap.
    ASSERT_EQ(ui::Multitouch::inputMode(), ui::InputMode::Gesture);
    tap(stage->window(), findItem(sponsors, "row0"));
    processDeferredDeletes();
    EXPECT_EQ(navigator.activeViewName(), "listingDisplay");
}

TEST_F(CameraScreensLayout, WithoutGestureSupportThePictureIsNotOnTheScreen) {
    // Set before the screen is opened, so that it finds a device without gestures when it is made.
    ui::Multitouch::setDevice(false, {});
    livecams* screen = openFirstCamera();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->currentState(), "unsupported");
    EXPECT_FALSE(shows(item("camUrl")));
    // The sponsored listings don't depend on gestures and stay on the screen.
    EXPECT_TRUE(shows(item("list2")));
}

}  // namespace
}  // namespace cvl::test

#include "cameraScreensLayout_test.moc"
