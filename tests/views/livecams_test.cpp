// The camera picture screen: its picture load, its gestures and its sponsored listings.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>

#include "platform/ui/Gestures.h"
#include "support/app/devSiteScreenTest.h"
#include "valueObjects/Web_Cams.h"
#include "views/livecams.h"

namespace cvl::test {
namespace {

using ui::GestureKind;
using ui::Multitouch::setDevice;

// The address is optional because a camera without one and a camera with an empty one are separate
// cases in the indicator test.
std::shared_ptr<Web_Cams> camera(const std::optional<std::string>& bigUrl) {
    auto cam = std::make_shared<Web_Cams>();
    cam->id(1);
    cam->Title("Harbour Marina");
    cam->big_url(bigUrl);
    return cam;
}

class LivecamsTest : public PictureScreenTest {
protected:
    // A plain screen under the name "resortcams" forms the bottom of the stack. The tests can then
    // pop the camera screen and push another one without bringing in the real list and its service
    // call.
    void SetUp() override {
        PictureScreenTest::SetUp();
        navigator.registerScreen<livecams>("livecams");
        navigator.registerScreen<ui::Screen>("resortcams");
        navigator.pushView("resortcams");
    }
    livecams* open(const RecordPtr& cam) { return push<livecams>("livecams", Value(cam)); }
    livecams* open() { return open(camera(imageFolder + "webcam_1_big.jpg")); }
    // These two hide the base class helpers of the same name and pass on the screen's camUrl, the
    // picture that the gestures act on.
    static void waitForLoad(livecams* screen) { PictureScreenTest::waitForLoad(screen->camUrl); }
    static Placement placement(const livecams* s) { return PictureScreenTest::placement(s->camUrl); }
};

TEST_F(LivecamsTest, LoadsTheCamerasLargePictureOnBlackInGestureMode) {
    const auto cam = camera(imageFolder + "webcam_1_big.jpg");
    livecams* screen = open(cam);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), "Live Cams");
    EXPECT_EQ(screen->backgroundColor(), QColor(Qt::black));
    EXPECT_EQ(screen->camUrl.source(), QUrl(QString::fromStdString(imageFolder + "webcam_1_big.jpg")));
    EXPECT_EQ(screen->currentState(), "normal");
    // Compares addresses: the screen has to hold the very record it was given, not an equal copy.
    EXPECT_EQ(screen->data().get<RecordPtr>()->get(), cam.get());
    EXPECT_EQ(ui::Multitouch::inputMode(), ui::InputMode::Gesture);
    // The indicator is checked on both sides of the wait: shown while the picture loads, hidden
    // once the server has answered.
    EXPECT_TRUE(screen->bi.isVisible());
    waitForLoad(screen);
    EXPECT_EQ(screen->camUrl.status(), 200);
    EXPECT_FALSE(screen->bi.isVisible());
}

TEST_F(LivecamsTest, PansAndZoomsMoveAndScaleThePictureWithoutLimits) {
    // For a pan, a and b are the x and y offsets; for a zoom they are the factors for width and
    // height. Phases 0, 1 and 2 are begin, update and end.
    struct Gesture {
        char kind;  // 'p' pan, 'z' zoom
        int phase;
        double a, b;
    };
    struct Case {
        const char* name;
        std::vector<Gesture> gestures;
        Placement expected;
    };
    // Expected values are x, y, scale x and scale y. Pans add three times their offsets: (1 + 2 -
    // 1) * 3 = 6 and (2 + 2 + 0) * 3 = 12. Zooms multiply: 2 * 2 = 4, while the pan of 5 between
    // them still moves 15. The tiny scale is written as a product so that it is the same double
    // that two multiplications give.
    const Case cases[] = {
        {"one pan moves by three times its offsets", {{'p', 1, 10, -4}}, {30, -12, 1, 1}},
        {"begin, update and end all count", {{'p', 0, 1, 2}, {'p', 1, 2, 2}, {'p', 2, -1, 0}}, {6, 12, 1, 1}},
        {"a zoom and its inverse leave the scale", {{'z', 1, 2, 2}, {'z', 1, 0.5, 0.5}}, {0, 0, 1, 1}},
        {"the two scales apart", {{'z', 1, 1.5, 1.2}}, {0, 0, 1.5, 1.2}},
        {"zooms keep the corner and pans are not scaled", {{'z', 1, 2, 2}, {'p', 1, 5, 5}, {'z', 1, 2, 2}}, {15, 15, 4, 4}},
        {"off the screen and almost nothing",
         {{'p', 1, 1000, -1000}, {'p', 1, 1000, -1000}, {'z', 1, 0.001, 0.001}, {'z', 1, 0.001, 0.001}},
         {6000, -6000, 0.001 * 0.001, 0.001 * 0.001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so that the moves and scales of one do not carry over into
        // the next.
        livecams* screen = open();
        for (const Gesture& g : c.gestures)
            g.kind == 'p' ? screen->camUrlGestures.pan(g.phase, g.a, g.b) : screen->camUrlGestures.zoom(g.phase, g.a, g.b);
        EXPECT_EQ(placement(screen), c.expected);
        navigator.popView();
    }
}

TEST_F(LivecamsTest, SwipesRotationsAndUnlistedGesturesChangeNothing) {
    livecams* screen = open();
    EXPECT_EQ(screen->camUrlGestures.listenerCount(GestureKind::Rotate), 0);
    // A swipe does have a listener, yet it leaves the placement alone; a rotation has none. The
    // checks below cover both ways of changing nothing.
    EXPECT_EQ(screen->camUrlGestures.listenerCount(GestureKind::Swipe), 1);
    screen->camUrlGestures.swipe(1, 0);
    screen->camUrlGestures.rotate(1, 45);
    EXPECT_EQ(placement(screen), (Placement{0, 0, 1, 1}));
    navigator.popView();

    // Set before the next open(), because a screen attaches its listeners according to the
    // gestures the device lists at that time. The pan then has no effect, while the zoom by 2
    // still works.
    setDevice(true, {GestureKind::Zoom});  // a device without pans
    screen = open();
    EXPECT_EQ(screen->camUrlGestures.listenerCount(GestureKind::Pan), 0);
    screen->camUrlGestures.pan(1, 10, 10);
    screen->camUrlGestures.zoom(1, 2, 2);
    EXPECT_EQ(placement(screen), (Placement{0, 0, 2, 2}));
}

TEST_F(LivecamsTest, WithoutGestureSupportThePictureIsLeftOutAndNothingListens) {
    // Pan and zoom are listed, but the first argument says that gestures are not supported, and
    // that decides: no listener is attached for either.
    setDevice(false, {GestureKind::Pan, GestureKind::Zoom});
    livecams* screen = open();
    EXPECT_EQ(screen->currentState(), "unsupported");
    for (const GestureKind kind : {GestureKind::Pan, GestureKind::Zoom, GestureKind::Swipe})
        EXPECT_EQ(screen->camUrlGestures.listenerCount(kind), 0);
    screen->camUrlGestures.pan(1, 10, -4);
    EXPECT_EQ(placement(screen), (Placement{0, 0, 1, 1}));
    EXPECT_EQ(ui::Multitouch::inputMode(), ui::InputMode::Gesture);
    screen->sponsored.list2.notifyCreated();
    EXPECT_EQ(requestsTo("ListingAdService.getAllListing").size(), 1u);  // the sponsors still come
}

TEST_F(LivecamsTest, TheIndicatorHidesOnAnyHttpStatusAndOnlyThen) {
    // Port 0 lets the system pick a free port. The number has to be read while the server still
    // listens, since a closed server reports port 0; after the close, connections to it are
    // refused.
    QTcpServer probe;  // a loopback port that nobody listens on
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    RoutingNetworkAccessManager nowhere(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort())));
    probe.close();

    struct Case {
        std::optional<std::string> source;
        QNetworkAccessManager* manager;
        int status;  // 0: none reported
    };
    // What counts is that a status arrived, not that it was a good one: 404 and 500 hide the
    // indicator just as 200 does. A refused connection and an absent or empty address report no
    // status, so it stays visible.
    const Case cases[] = {
        {imageFolder + "webcam_1_big.jpg", &routed, 200},
        {imageFolder + "webcam_99_big.jpg", &routed, 404},
        {imageFolder + "fail500_photo_9001.jpg", &routed, 500},
        {imageFolder + "webcam_1_big.jpg", &nowhere, 0},
        {std::nullopt, &routed, 0},  // nothing to load
        {"", &routed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.value_or("<absent>"));
        // Set before the screen opens, because the picture starts loading then. The last cases go
        // back to &routed; keep it so, since nowhere is a local and must not remain the default
        // after this test.
        ui::Picture::setDefaultNetworkAccessManager(c.manager);
        livecams* screen = open(camera(c.source));
        waitForLoad(screen);
        EXPECT_EQ(screen->camUrl.status(), c.status);
        EXPECT_EQ(screen->bi.isVisible(), c.status == 0);
        navigator.popView();
    }
}

TEST_F(LivecamsTest, ComingBackFromASponsoredListingStartsAgainFromTheSameCamera) {
    const auto cam = camera(imageFolder + "webcam_1_big.jpg");
    livecams* screen = open(cam);
    screen->sponsored.list2.notifyCreated();
    transport->replyResult(onlyRequestTo("ListingAdService.getAllListing"),
                           gatewayList({gatewayObject({{"title", Value("Lakeside Marina")},
                                                       {"prefix", Value("1_")},
                                                       {"thumb_id", Value(42)},
                                                       {"type", Value("jpg")}})}));
    ASSERT_EQ(screen->sponsored.list2.count(), 1);
    const RecordPtr sponsor = screen->sponsored.list2.recordAt(0);
    // Moves the picture to (30, -12) at scale 2 and lets it finish loading. Without this, the
    // untouched placement and the running load found after coming back would prove nothing.
    screen->camUrlGestures.pan(1, 10, -4);
    screen->camUrlGestures.zoom(1, 2, 2);
    waitForLoad(screen);

    screen->sponsored.list2.select(0);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "listingDisplay");
    // The listing screen receives the same record object that the sponsor list held.
    EXPECT_EQ(navigator.activeView()->data().get<RecordPtr>()->get(), sponsor.get());

    navigator.popView();
    processDeferredDeletes();
    auto* again = qobject_cast<livecams*>(navigator.activeView());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->data().get<RecordPtr>()->get(), cam.get());
    EXPECT_EQ(placement(again), (Placement{0, 0, 1, 1}));
    EXPECT_TRUE(again->camUrl.isLoading());
    EXPECT_TRUE(again->bi.isVisible());
    EXPECT_EQ(again->camUrlGestures.listenerCount(GestureKind::Pan), 1);
    again->sponsored.list2.notifyCreated();
    // Two in total, one from each visit: the sponsors are fetched afresh and not kept from the
    // first time.
    EXPECT_EQ(requestsTo("ListingAdService.getAllListing").size(), 2u);
    navigator.popView();
    EXPECT_EQ(ui::Multitouch::inputMode(), ui::InputMode::Gesture);  // stays after the screen is gone
}

}  // namespace
}  // namespace cvl::test
