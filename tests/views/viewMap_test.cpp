// The trail map picture screen: its picture load, its gestures and its sponsored listings.
#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTcpServer>

#include "platform/ui/Gestures.h"
#include "support/app/devSiteScreenTest.h"
#include "views/roadRows.h"
#include "views/viewMap.h"

namespace cvl::test {
namespace {

using ui::GestureKind;
using ui::Multitouch::setDevice;

// Only the large picture's address varies between tests. The thumbnail path is fixed and differs
// from it, so a screen that loaded the thumbnail by mistake would fail the source check.
RecordPtr trailMap(const std::string& maplardge) {
    return std::make_shared<TrailMapItem>("Shoreline Loop", "assets/trailmaps/shoreline-thumb.png", "6.2 mi", maplardge);
}

// Fixture that keeps a plain screen under the map, so a test can pop the map and open another on
// the same navigator. The two static helpers hand the screen's large picture to the base class
// helpers of the same name, which work on a picture and not on a screen.
class ViewMapTest : public PictureScreenTest {
protected:
    void SetUp() override {
        PictureScreenTest::SetUp();
        navigator.registerScreen<viewMap>("viewMap");
        navigator.registerScreen<ui::Screen>("listTrailMaps");
        navigator.pushView("listTrailMaps");
    }
    viewMap* open(const RecordPtr& item) { return push<viewMap>("viewMap", Value(item)); }
    static void waitForLoad(viewMap* screen) { PictureScreenTest::waitForLoad(screen->maplardge); }
    static Placement placement(const viewMap* s) { return PictureScreenTest::placement(s->maplardge); }
};

TEST_F(ViewMapTest, IsTheMapViewLoadingTheItemsLargePicture) {
    const RecordPtr item = trailMap(imageFolder + "1_photo_9001.jpg");
    viewMap* screen = open(item);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), "Map View");
    EXPECT_EQ(screen->backgroundColor(), QColor(Qt::black));
    EXPECT_EQ(screen->maplardge.source(), QUrl(QString::fromStdString(imageFolder + "1_photo_9001.jpg")));
    EXPECT_EQ(screen->currentState(), "normal");
    EXPECT_EQ(screen->data().get<RecordPtr>()->get(), item.get());
    EXPECT_EQ(ui::Multitouch::inputMode(), ui::InputMode::Gesture);
}

// Pan offsets add up and move the corner by three times their sum, while zoom factors multiply
// into the two scales separately. Each case replays its gestures on a new screen and then compares
// the final placement, so the order inside a case matters only through that running total.
TEST_F(ViewMapTest, PansAndZoomsMoveAndScaleThePictureWithoutLimits) {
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
    // Worked through: pans of 1, 2 and 3 sum to 6, so the corner ends at 18. Two pinches give 1 *
    // 2 * 1 * 1 * 3 = 6, because a new begin phase carries on from the scale reached so far. Two
    // pans of 1000 end at 6000, far outside the stage, with no clamping.
    const Case cases[] = {
        {"one pan moves by three times its offsets", {{'p', 1, 10, -4}}, {30, -12, 1, 1}},
        {"every phase counts", {{'p', 0, 1, 1}, {'p', 1, 2, 2}, {'p', 2, 3, 3}}, {18, 18, 1, 1}},
        {"a zoom and its inverse leave the scale", {{'z', 1, 2, 2}, {'z', 1, 0.5, 0.5}}, {0, 0, 1, 1}},
        {"the two scales apart", {{'z', 1, 1.5, 1.2}}, {0, 0, 1.5, 1.2}},
        {"zooms accumulate across pinches and do not move the corner",
         {{'z', 0, 1, 1}, {'z', 1, 2, 2}, {'z', 2, 1, 1}, {'z', 0, 1, 1}, {'z', 1, 3, 3}},
         {0, 0, 6, 6}},
        {"off the screen and almost nothing",
         {{'p', 1, 1000, 1000}, {'p', 1, 1000, 1000}, {'z', 1, 0.001, 0.001}, {'z', 1, 0.001, 0.001}},
         {6000, 6000, 0.001 * 0.001, 0.001 * 0.001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewMap* screen = open(trailMap(imageFolder + "1_photo_9001.jpg"));
        for (const Gesture& g : c.gestures)
            g.kind == 'p' ? screen->maplardgeGestures.pan(g.phase, g.a, g.b) : screen->maplardgeGestures.zoom(g.phase, g.a, g.b);
        EXPECT_EQ(placement(screen), c.expected);
        // Placement builds up on a screen, so the map is popped here and the next case starts from
        // corner 0, 0 and scale 1.
        navigator.popView();
    }
}

TEST_F(ViewMapTest, SwipesAndRotationsChangeNothing) {
    viewMap* screen = open(trailMap(imageFolder + "1_photo_9001.jpg"));
    EXPECT_EQ(screen->maplardgeGestures.listenerCount(GestureKind::Rotate), 0);
    // A swipe does have a listener, unlike a rotation, so the unchanged placement below shows that
    // this listener leaves the picture alone.
    EXPECT_EQ(screen->maplardgeGestures.listenerCount(GestureKind::Swipe), 1);
    screen->maplardgeGestures.swipe(1, 0);
    screen->maplardgeGestures.rotate(1, 45);
    EXPECT_EQ(placement(screen), (Placement{0, 0, 1, 1}));
}

TEST_F(ViewMapTest, OnlyTheGesturesTheDeviceListsGetListeners) {
    // Must come before open(), because the listeners are chosen from the device's gesture list
    // when the screen opens. With Zoom alone listed, the pan sent below reaches nobody and the
    // corner stays at 0, 0.
    setDevice(true, {GestureKind::Zoom});
    viewMap* screen = open(trailMap(imageFolder + "1_photo_9001.jpg"));
    EXPECT_EQ(screen->maplardgeGestures.listenerCount(GestureKind::Pan), 0);
    EXPECT_EQ(screen->maplardgeGestures.listenerCount(GestureKind::Zoom), 1);
    screen->maplardgeGestures.pan(1, 10, 10);
    screen->maplardgeGestures.zoom(1, 2, 2);
    EXPECT_EQ(placement(screen), (Placement{0, 0, 2, 2}));
}

TEST_F(ViewMapTest, WithoutGestureSupportTheMapShowsButNeitherMovesNorScales) {
    // The first argument outweighs the list: pan and zoom are both named here, yet no listener is
    // added for either. The input mode is still set to Gesture.
    setDevice(false, {GestureKind::Pan, GestureKind::Zoom});
    viewMap* screen = open(trailMap(imageFolder + "1_photo_9001.jpg"));
    EXPECT_EQ(screen->currentState(), "unsupported");
    EXPECT_EQ(screen->maplardge.source(), QUrl(QString::fromStdString(imageFolder + "1_photo_9001.jpg")));
    for (const GestureKind kind : {GestureKind::Pan, GestureKind::Zoom, GestureKind::Swipe})
        EXPECT_EQ(screen->maplardgeGestures.listenerCount(kind), 0);
    screen->maplardgeGestures.pan(1, 10, -4);
    screen->maplardgeGestures.zoom(1, 2, 2);
    EXPECT_EQ(placement(screen), (Placement{0, 0, 1, 1}));
    EXPECT_EQ(ui::Multitouch::inputMode(), ui::InputMode::Gesture);
    // The picture's load still hides the indicator.
    waitForLoad(screen);
    EXPECT_FALSE(screen->bi.isVisible());
}

// Any HTTP answer hides the indicator, so 404 and 500 count just as 200 does. A refused
// connection, a resource picture and an empty address report status 0, and the indicator stays
// visible although loading has ended.
TEST_F(ViewMapTest, TheIndicatorHidesOnAnyHttpStatusAndOnlyThen) {
    QTcpServer probe;  // a loopback port that nobody listens on
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // Port 0 let the system pick a free port. Its number has to be read before probe.close(),
    // since a server that no longer listens reports port 0.
    RoutingNetworkAccessManager nowhere(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort())));
    probe.close();
    QNetworkAccessManager plain;  // as the app loads: an app picture has no HTTP answer

    struct Case {
        std::string source;
        QNetworkAccessManager* manager;
        int status;  // 0: none reported
    };
    const Case cases[] = {
        {imageFolder + "1_photo_9001.jpg", &routed, 200},
        {imageFolder + "1_photo_1.jpg", &routed, 404},
        {imageFolder + "fail500_photo_9001.jpg", &routed, 500},
        {imageFolder + "1_photo_9001.jpg", &nowhere, 0},
        {"qrc:/src/assets/trailmaps/shoreline-thumb.png", &plain, 0},
        {"", &routed, 0},  // nothing to load
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Set before open(), because pushing the screen starts the load. The last case names
        // routed, so the default does not end up pointing at a manager that is local to this test.
        ui::Picture::setDefaultNetworkAccessManager(c.manager);
        viewMap* screen = open(trailMap(c.source));
        EXPECT_TRUE(screen->bi.isVisible());
        waitForLoad(screen);
        EXPECT_FALSE(screen->maplardge.isLoading());
        EXPECT_EQ(screen->maplardge.status(), c.status);
        EXPECT_EQ(screen->bi.isVisible(), c.status == 0);
        navigator.popView();
    }
}

// Returning to the map builds its state anew from the same record: placement, picture load,
// listeners and sponsor request all start over. Nothing from the first visit is carried across
// except the item.
TEST_F(ViewMapTest, ComingBackFromASponsoredListingStartsAgainFromTheSameItem) {
    const RecordPtr item = trailMap(imageFolder + "1_photo_9001.jpg");
    viewMap* screen = open(item);
    screen->sponsored.list2.notifyCreated();
    transport->replyResult(onlyRequestTo("ListingAdService.getAllListing"),
                           gatewayList({gatewayObject({{"title", Value("Lakeside Marina")},
                                                       {"prefix", Value("1_")},
                                                       {"thumb_id", Value(42)},
                                                       {"type", Value("jpg")}})}));
    QCoreApplication::processEvents();
    ASSERT_EQ(screen->sponsored.list2.count(), 1);
    const RecordPtr sponsor = screen->sponsored.list2.recordAt(0);
    // Moves the picture to 30, -12 at scale 2, so that finding 0, 0, 1, 1 after the return proves
    // a reset.
    screen->maplardgeGestures.pan(1, 10, -4);
    screen->maplardgeGestures.zoom(1, 2, 2);
    waitForLoad(screen);

    screen->sponsored.list2.select(0);
    // Runs pending deleteLater calls. The old screen pointer must not be used from here on, which
    // is why the test fetches the active view again after the pop.
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "listingDisplay");
    EXPECT_EQ(navigator.activeView()->data().get<RecordPtr>()->get(), sponsor.get());

    navigator.popView();
    processDeferredDeletes();
    auto* again = qobject_cast<viewMap*>(navigator.activeView());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->data().get<RecordPtr>()->get(), item.get());
    EXPECT_EQ(placement(again), (Placement{0, 0, 1, 1}));
    EXPECT_TRUE(again->maplardge.isLoading());
    EXPECT_TRUE(again->bi.isVisible());
    EXPECT_EQ(again->maplardgeGestures.listenerCount(GestureKind::Pan), 1);
    again->sponsored.list2.notifyCreated();
    // Two in total: one from the first map and one from the map made on return, so sponsors are
    // requested again and not reused.
    EXPECT_EQ(requestsTo("ListingAdService.getAllListing").size(), 2u);
    // The touch input stays in gesture mode on every other screen.
    navigator.popView();
    EXPECT_EQ(ui::Multitouch::inputMode(), ui::InputMode::Gesture);
}

}  // namespace
}  // namespace cvl::test
