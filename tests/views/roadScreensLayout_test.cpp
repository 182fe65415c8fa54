// The layouts of the trail-map, highway and contact screens in an offscreen 480x800 stage.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include "platform/ui/Gestures.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageWebView.h"
#include "support/app/devSiteScreenTest.h"
#include "views/contact.h"
#include "views/highwayconditions.h"
#include "views/highwaylist.h"
#include "views/listTrailMaps.h"
#include "views/roadRows.h"
#include "views/viewMap.h"

namespace cvl::test {
namespace {

// Collects the links in the order in which they arrive. Because Q_OBJECT is used in a .cpp file,
// the generated .moc file has to be included at the end of it. The unnamed namespace keeps the
// class apart from others of the same name.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QStringList links;
public slots:
    void open(const QUrl& url) { links << url.toString(); }
};

class RoadScreensLayout : public StageScreenTest {
protected:
    void SetUp() override {
        StageScreenTest::SetUp();
        navigator.registerScreen<listTrailMaps>("listTrailMaps");
        navigator.registerScreen<viewMap>("viewMap");
        navigator.registerScreen<highwaylist>("highwaylist");
        navigator.registerScreen<highwayconditions>("highwayconditions");
        navigator.registerScreen<contact>("contact");
        // A fatal failure inside loadStage() would only return from that function. The macro ends
        // SetUp() as well, and googletest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(loadStage());
    }
};

TEST_F(RoadScreensLayout, TheFixedListsShowTheirThumbnailsAtAHundredPixels) {
    for (const char* name : {"listTrailMaps", "highwaylist"}) {
        SCOPED_TRACE(name);
        navigator.pushView(name);
        // The two lists have different object names. One side is made a std::string because
        // comparing two const char* would compare addresses and not text.
        QQuickItem* list = item(name == std::string("listTrailMaps") ? "mapList" : "resortList");
        ASSERT_NE(list, nullptr);
        QQuickItem* row = findItem(list, "row0");
        ASSERT_NE(row, nullptr);
        QQuickItem* icon = findItem(row, "rowIcon");
        // The thumbnail may load in the background, so this polls until it is ready. The sizes
        // below are then those of a row with a real picture in it.
        QTRY_COMPARE(icon->property("status").toInt(), 1);  // Image.Ready
        EXPECT_EQ(icon->width(), 100);
        EXPECT_EQ(icon->height(), 100);
        EXPECT_FALSE(findItem(row, "rowMessage")->property("text").toString().isEmpty());
        screenshot(name);
        tap(stage->window(), row);
        processDeferredDeletes();
        // The tap on the row must have pushed some other screen. The pop below brings the list
        // back before the next name is pushed.
        EXPECT_NE(navigator.activeViewName(), name);
        navigator.popView();
    }
}

TEST_F(RoadScreensLayout, TheMapPictureMovesAndScalesWithItsGestures) {
    ui::Multitouch::setDevice(true, {ui::GestureKind::Pan, ui::GestureKind::Zoom});
    navigator.pushView("listTrailMaps");
    navigator.pushView("viewMap", Value(std::make_shared<TrailMapItem>(
                                      "Shoreline Loop", "assets/trailmaps/shoreline-thumb.png", "6.2 mi",
                                      "http://127.0.0.1:8888/custom/domain_1/image_files/1_photo_9001.jpg")));
    auto* screen = qobject_cast<viewMap*>(navigator.activeView());
    ASSERT_NE(screen, nullptr);
    // No notifyCreated() is needed here: in a loaded stage the layout creates the list itself, and
    // that sends the call.
    EXPECT_EQ(requestsTo("ListingAdService.getAllListing").size(), 1u);  // list2 was created
    answerSponsors(42);
    QQuickItem* picture = item("maplardge");
    ASSERT_NE(picture, nullptr);
    QTRY_VERIFY(!screen->bi.isVisible());
    EXPECT_FALSE(shows(item("bi")));
    screenshot("viewMap");

    // The corner is measured before the gestures, so the checks below do not depend on where the
    // layout puts the picture.
    const QPointF corner = picture->mapToScene(QPointF(0, 0));
    screen->maplardgeGestures.pan(1, 10, -4);
    screen->maplardgeGestures.zoom(1, 0.5, 0.5);
    // Three times the pan of (10, -4) is (30, -12). The zoom leaves the top-left corner where it
    // is, so the corner shows the pan alone.
    EXPECT_EQ(picture->mapToScene(QPointF(0, 0)), corner + QPointF(30, -12));
    // At half scale the picture's point (100, 100) lies 50 pixels right of and below the moved
    // corner.
    EXPECT_EQ(picture->mapToScene(QPointF(100, 100)), corner + QPointF(30, -12) + QPointF(50, 50));
}

TEST_F(RoadScreensLayout, TheConditionsPageLiesInItsBandBetweenTheLabelsAndTheSponsors) {
    navigator.pushView("highwaylist");
    // Uses the first road of the list screen's own records, so the page is opened with the data a
    // user's tap would pass.
    const RecordPtr road = qobject_cast<highwaylist*>(navigator.activeView())->resortList.recordAt(0);
    navigator.pushView("highwayconditions", Value(road));
    auto* screen = qobject_cast<highwayconditions*>(navigator.activeView());
    ASSERT_NE(screen, nullptr);
    answerSponsors(42);
    ASSERT_NE(screen->webView, nullptr);
    EXPECT_EQ(screen->webView->viewPort(), QRect(20, 250, 480, 250));

    QQuickItem* band = item("webBand");
    ASSERT_NE(band, nullptr);
    // The band runs from 250 to 250 + 250 = 500, the same heights as the web view's port. The
    // labels must end above it and the sponsors start below it.
    EXPECT_EQ(windowRect(band).top(), 250);
    EXPECT_EQ(windowRect(band).bottom(), 500);
    EXPECT_LE(windowRect(item("labels")).bottom(), 250);
    // The screen shows nothing of its own where the page lies: no text, no busy indicator.
    const QRectF page(20, 250, 480, 250);
    // Goes through all items of the screen and skips those that are hidden or lie outside the
    // page. Containers and empty texts may overlap it; a text with content or the busy indicator
    // may not.
    for (QQuickItem* shown : navigator.activeView()->content()->findChildren<QQuickItem*>()) {
        if (!shows(shown) || !windowRect(shown).intersects(page)) continue;
        EXPECT_FALSE(shown->inherits("QQuickText") && !shown->property("text").toString().isEmpty())
            << shown->property("text").toString().toStdString();
        EXPECT_FALSE(shown->objectName() == "bi");
    }
    QQuickItem* sponsors = item("list2");
    EXPECT_GT(sponsors->height(), 0);
    EXPECT_GE(windowRect(sponsors).top(), 500);
    // The page that was loaded is recognised by its title, the road's label followed by "
    // conditions", so a page for another road would fail.
    EXPECT_TRUE(showsPage(screen->webView, screen->highway.text() + " conditions"))
        << pageTitle(screen->webView).toStdString();
    QTest::qWait(200);  // let the web view draw
    screenshot("highwayconditions");
}

TEST_F(RoadScreensLayout, TappingALabelOrItsButtonHandsTheSameLink) {
    // A local object, so both handlers are taken off again at the end of the test, before it is
    // destroyed.
    LinkCatcher device;
    QDesktopServices::setUrlHandler("tel", &device, "open");
    QDesktopServices::setUrlHandler("mailto", &device, "open");
    navigator.pushView("contact");
    auto* screen = qobject_cast<contact*>(navigator.activeView());
    ASSERT_NE(screen, nullptr);
    screenshot("contact");
    // The order of the taps sets the order of the expected links: label and button for the call,
    // then label and button for the mail, so each link comes twice in a row.
    for (const char* name : {"call", "callButton", "email", "emailButton"}) {
        QQuickItem* control = item(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(shows(control)) << name;
        tap(stage->window(), control);
    }
    // Built from the texts on the screen, so a link that differs from the number or address the
    // user reads would fail.
    const QString tel = "tel:" + screen->call.text(), mailto = "mailto:" + screen->email.text();
    EXPECT_EQ(device.links, QStringList({tel, tel, mailto, mailto}));
    QDesktopServices::unsetUrlHandler("tel");
    QDesktopServices::unsetUrlHandler("mailto");
}

}  // namespace
}  // namespace cvl::test

#include "roadScreensLayout_test.moc"
