// The fixed trail-map and highway lists, the highway conditions page and the contact page.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QPointer>
#include <functional>

#include "platform/ui/Stage.h"
#include "platform/ui/StageWebView.h"
#include "support/app/linkTexts.h"
#include "valueObjects/AdServiseGetAll.h"
#include "views/ListScreenTest.h"
#include "views/contact.h"
#include "views/highwayconditions.h"
#include "views/highwaylist.h"
#include "views/listTrailMaps.h"
#include "views/roadRows.h"
#include "views/screens.h"

namespace cvl::test {
namespace {

using ui::StageWebView;

// Stands in for the device's dialler and mail program.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QStringList links;
    QList<QUrl> urls;
public slots:
    // Called by QDesktopServices through its name, given as "open" to setUrlHandler, so it has to
    // stay a slot taking one QUrl; a renamed slot still compiles, and then no link arrives.
    void open(const QUrl& url) {
        links << url.toString();
        urls << url;
    }
};

// Puts the road screens into the list fixture's navigator under the names the app uses and adds a
// stage, which the web view tests need: attached() gives the web views lying on it.
class RoadScreensTest : public ListScreenTest {
protected:
    // The base goes first, as the registrations follow on its navigator. viewMap and home are
    // plain ui::Screen objects, enough for tests that read only a screen's name and data. Home is
    // pushed last so that popView on a tested screen has one to go back to.
    void SetUp() override {
        ListScreenTest::SetUp();
        navigator.registerScreen<listTrailMaps>("listTrailMaps");
        navigator.registerScreen<highwaylist>("highwaylist");
        navigator.registerScreen<highwayconditions>("highwayconditions");
        navigator.registerScreen<contact>("contact");
        navigator.registerScreen<ui::Screen>("viewMap");
        navigator.registerScreen<ui::Screen>("home");
        navigator.pushView("home");
    }
    QList<StageWebView*> attached() const { return StageWebView::attachedTo(&stage); }

    ui::Stage stage{&navigator};
};

// Uses a navigator of its own: the fixture registers screens by hand, so a name left out of
// registerScreens would not be noticed there.
TEST(RoadScreens, TheAppRegistersTheFiveScreensByTheirNames) {
    ui::ScreenNavigator app;
    registerScreens(app);
    for (const char* name : {"listTrailMaps", "viewMap", "highwaylist", "highwayconditions", "contact"})
        EXPECT_TRUE(app.isRegistered(name)) << name;
}

// ---- the two fixed lists ----

struct FixedListCase {
    const char* screen;
    const char* title;
    const char* target;  // what a chosen item pushes
    std::function<ui::ListControl*(ui::Screen*)> list;
    // Read by position: 0, 1 and 2 are compared with the renderer's fields, and all four must hold
    // text in each item.
    std::vector<std::string> fields;  // label, icon, message, the field the next screen reads
};

// GoogleTest finds this by argument lookup and prints the screen's name for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const FixedListCase& c, std::ostream* os) { *os << c.screen; }

class FixedListTest : public RoadScreensTest, public testing::WithParamInterface<FixedListCase> {
protected:
    ui::Screen* show() { return push<ui::Screen>(GetParam().screen); }
    // Looks at the active view on each call, so after popView it reads the screen then showing.
    // Call it only while the case's own screen is active: on the pushed target the cast gives
    // null.
    ui::ListControl* list() { return GetParam().list(navigator.activeView()); }
    std::vector<QString> labels() {
        std::vector<QString> shown;
        for (int i = 0; i < list()->count(); ++i) shown.push_back(list()->itemRenderer().label(list()->recordAt(i).get()));
        return shown;
    }
};

TEST_P(FixedListTest, ShowsEveryItemAtOnceWithoutAnyRequest) {
    ui::Screen* screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), GetParam().title);
    ASSERT_GE(list()->count(), 2);
    EXPECT_EQ(transport->count(), 0u);

    const ui::RowRenderer& row = list()->itemRenderer();
    EXPECT_EQ(row.labelField, GetParam().fields[0]);
    EXPECT_EQ(row.iconField, GetParam().fields[1]);
    EXPECT_EQ(row.messageField, GetParam().fields[2]);
    EXPECT_EQ(row.iconWidth, 100);
    EXPECT_EQ(row.iconHeight, 100);
    EXPECT_EQ(row.decoratorUrl(), QUrl("qrc:/src/assets/icons/rightarrow.gif"));
    for (int i = 0; i < list()->count(); ++i) {
        const RecordPtr item = list()->recordAt(i);
        SCOPED_TRACE(row.label(item.get()).toStdString());
        for (const std::string& field : GetParam().fields) {
            const int index = item->propertyIndex(field);
            // The check has to stop the test here, since a negative index cast to size_t on the
            // next line would become a huge one.
            ASSERT_GE(index, 0) << field;
            const auto text = item->readProperty(static_cast<std::size_t>(index)).optionalText();
            EXPECT_TRUE(text && !text->empty()) << field;
        }
        // The thumbnail is one of the app's own pictures, and it is there.
        const QUrl icon = row.icon(item.get());
        EXPECT_EQ(icon.scheme(), "qrc");
        // QFile wants resources with a leading colon in place of the scheme: qrc:/src/assets/a.png
        // has the path /src/assets/a.png and is looked up as :/src/assets/a.png.
        EXPECT_TRUE(QFile::exists(":" + icon.path())) << icon.toString().toStdString();
        EXPECT_FALSE(row.message(item.get()).isEmpty());
    }
}

TEST_P(FixedListTest, ChoosingAnItemPushesThatItemAndComingBackShowsTheSameListUnselected) {
    show();
    const std::vector<QString> before = labels();
    // Holding the shared pointer keeps the record alive while the screens change, so the
    // comparison by address below cannot match a new record in the same place.
    const RecordPtr chosen = list()->recordAt(1);
    list()->select(1);
    processDeferredDeletes();
    EXPECT_EQ(navigator.activeViewName(), GetParam().target);
    const auto* pushed = navigator.activeView()->data().get<RecordPtr>();
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->get(), chosen.get());

    navigator.popView();
    processDeferredDeletes();
    EXPECT_EQ(navigator.activeViewName(), GetParam().screen);
    EXPECT_EQ(labels(), before);
    EXPECT_EQ(list()->selectedIndex(), -1);
    EXPECT_EQ(transport->count(), 0u);
}

// The last argument names each test after its screen, with highwaylist as one ending. GoogleTest
// takes only letters, digits and underscores there and no name twice, so a new case needs its own
// screen name or another generator.
INSTANTIATE_TEST_SUITE_P(
    Lists, FixedListTest,
    testing::Values(FixedListCase{"listTrailMaps", "Trail Maps", "viewMap",
                                  [](ui::Screen* s) { return &qobject_cast<listTrailMaps*>(s)->mapList; },
                                  {"mapName", "mapTumb", "subtitle", "maplardge"}},
                    FixedListCase{"highwaylist", "Highway List", "highwayconditions",
                                  [](ui::Screen* s) { return &qobject_cast<highwaylist*>(s)->resortList; },
                                  {"highway", "thumb", "subtitle", "conditionsUrl"}}),
    [](const auto& info) { return std::string(info.param.screen); });

// ---- highway conditions ----

class HighwayConditionsTest : public RoadScreensTest {
protected:
    highwayconditions* open(const RecordPtr& item) { return push<highwayconditions>("highwayconditions", Value(item)); }
    static RecordPtr road(const std::string& url) {
        return std::make_shared<HighwayItem>("Highway 34", "assets/highways/highway-34.png", "South shore", url);
    }
};

TEST_F(HighwayConditionsTest, ThePageLoadsOnlyWhenTheScreenIsActivated) {
    // Built directly and not pushed, because a push also activates the screen, and the state
    // between construction and activation could not be seen.
    highwayconditions made({nullptr, "highwayconditions", Value(road("http://127.0.0.1:8888/pages/highway-1.html"))});
    EXPECT_EQ(made.title(), "Highway Conditions");
    ASSERT_NE(made.webView, nullptr);
    EXPECT_FALSE(made.webView->isAttached());
    EXPECT_TRUE(made.webView->loadedText().isEmpty());
    EXPECT_EQ(made.highway.text(), "Highway 34");
    EXPECT_EQ(made.urlAddress.text(), "http://127.0.0.1:8888/pages/highway-1.html");

    made.activate();
    EXPECT_EQ(made.webView->loadedText(), "http://127.0.0.1:8888/pages/highway-1.html");
}

TEST_F(HighwayConditionsTest, TheWebViewLiesAtTwentyTwoFiftyWithTheStagesFullWidth) {
    highwayconditions* screen = open(road("http://127.0.0.1:8888/pages/highway-2.html"));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(attached().size(), 1);
    EXPECT_EQ(attached().first(), screen->webView.data());
    EXPECT_EQ(screen->webView->viewPort(), QRect(20, 250, 480, 250));  // x 20 to 500, y 250 to 500
    EXPECT_EQ(screen->webView->loadedText(), "http://127.0.0.1:8888/pages/highway-2.html");

    // Set at activation only: a new stage size leaves it as it was.
    stage.window()->resize(800, 480);
    EXPECT_EQ(screen->webView->viewPort(), QRect(20, 250, 480, 250));
    stage.window()->resize(480, 800);
}

TEST_F(HighwayConditionsTest, ThePageAddressIsLoadedAsItStands) {
    // Spaces at both ends and inside, no scheme, and a query: trimming, adding a scheme or
    // percent-encoding would each alter the string and fail the comparison.
    const std::string odd = " 127.0.0.1:8888/pages/highway 3.html?road=34&dir=n ";
    highwayconditions* screen = open(road(odd));
    EXPECT_EQ(screen->webView->loadedText(), QString::fromStdString(odd));
}

TEST_F(HighwayConditionsTest, ActivatingAgainKeepsTheOneWebView) {
    highwayconditions* screen = open(road("http://127.0.0.1:8888/pages/highway-1.html"));
    // A QPointer turns null when its object is deleted, so a view that was replaced by a new one
    // on activation would differ from it below.
    QPointer<StageWebView> view = screen->webView.data();
    screen->deactivate();
    EXPECT_EQ(attached().size(), 1);  // deactivation does not detach it
    screen->activate();
    EXPECT_EQ(screen->webView, view);
    EXPECT_EQ(attached().size(), 1);
    EXPECT_FALSE(view->isDisposed());
}

TEST_F(HighwayConditionsTest, ALocationChangeInsideThePageChangesNothingElse) {
    highwayconditions* screen = open(road("http://127.0.0.1:8888/pages/highway-1.html"));
    // Plays a link followed inside the page. loadedText goes on giving the address the screen
    // asked for, and the label the item's address.
    screen->webView->reportLocation("http://127.0.0.1:8888/pages/elsewhere.html");
    EXPECT_EQ(screen->urlAddress.text(), "http://127.0.0.1:8888/pages/highway-1.html");
    EXPECT_EQ(screen->highway.text(), "Highway 34");
    EXPECT_EQ(screen->webView->viewPort(), QRect(20, 250, 480, 250));
    EXPECT_EQ(screen->webView->loadedText(), "http://127.0.0.1:8888/pages/highway-1.html");
    EXPECT_EQ(navigator.activeView(), screen);
}

TEST_F(HighwayConditionsTest, ASponsoredListingDisposesOfTheWebViewFirstAndComingBackLoadsAnew) {
    const RecordPtr item = road("http://127.0.0.1:8888/pages/highway-4.html");
    highwayconditions* screen = open(item);
    // Tells the sponsored list it has been created, which makes it send the request answered
    // below.
    screen->sponsored.list2.notifyCreated();
    const std::size_t call = onlyRequestTo("ListingAdService.getAllListing");
    transport->replyResult(call, gatewayList({gatewayObject({{"title", Value("Lakeside Marina")},
                                                             {"prefix", Value("1_")},
                                                             {"thumb_id", Value(42)},
                                                             {"type", Value("jpg")}})}));
    QCoreApplication::processEvents();
    ASSERT_EQ(screen->sponsored.list2.count(), 1);
    const RecordPtr sponsor = screen->sponsored.list2.recordAt(0);
    EXPECT_NE(std::dynamic_pointer_cast<AdServiseGetAll>(sponsor), nullptr);

    // The check has to run inside the signal, at the moment the details screen becomes active;
    // after select returns, an early and a late disposal look the same. The flag starts false, so
    // a signal that never names listingDisplay fails the test too.
    QPointer<StageWebView> first = screen->webView.data();
    bool disposedBeforeDetails = false;
    QObject::connect(&navigator, &ui::ScreenNavigator::activeViewChanged, [&](ui::Screen* now) {
        // A deleted view counts as disposed; asking it through the null pointer would crash, hence
        // the order.
        if (now && now->viewName() == "listingDisplay") disposedBeforeDetails = first.isNull() || first->isDisposed();
    });
    screen->sponsored.list2.select(0);
    EXPECT_TRUE(disposedBeforeDetails);
    EXPECT_EQ(navigator.activeViewName(), "listingDisplay");
    EXPECT_EQ(navigator.activeView()->data().get<RecordPtr>()->get(), sponsor.get());
    EXPECT_TRUE(attached().isEmpty());

    navigator.popView();
    processDeferredDeletes();
    // The active screen is fetched again, as the earlier screen pointer may no longer point to a
    // live object. The old view is gone by now, and the new one has loaded the address from the
    // item kept for the screen.
    auto* again = qobject_cast<highwayconditions*>(navigator.activeView());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(attached().size(), 1);
    EXPECT_EQ(again->webView->loadedText(), "http://127.0.0.1:8888/pages/highway-4.html");
}

TEST_F(HighwayConditionsTest, BackAndHomeBothDisposeOfTheWebView) {
    for (const bool home : {false, true}) {
        SCOPED_TRACE(home ? "home" : "back");
        highwayconditions* screen = open(road("http://127.0.0.1:8888/pages/highway-1.html"));
        QPointer<StageWebView> view = screen->webView.data();
        if (home) navigator.pushView("home");
        else navigator.popView();
        // Right after the move the view may be disposed and still await deletion; both states
        // pass. Once deferred deletions have run, only a deleted view does.
        EXPECT_TRUE(view.isNull() || view->isDisposed());
        EXPECT_TRUE(attached().isEmpty());
        processDeferredDeletes();
        EXPECT_TRUE(view.isNull());
    }
}

TEST_F(HighwayConditionsTest, AFailedSponsoredCallLeavesTheListEmptyAndThePageShown) {
    highwayconditions* screen = open(road("http://127.0.0.1:8888/pages/highway-1.html"));
    screen->sponsored.list2.notifyCreated();
    fail(*transport, onlyRequestTo("ListingAdService.getAllListing"), Failure::HttpError);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->sponsored.list2.count(), 0);
    EXPECT_EQ(attached().size(), 1);
}

// ---- contact ----

class ContactTest : public RoadScreensTest {
protected:
    void SetUp() override {
        RoadScreensTest::SetUp();
        // Handlers are set for the whole process and not for one test. TearDown therefore gives
        // both back while device, a member, is still alive.
        QDesktopServices::setUrlHandler("tel", &device, "open");
        QDesktopServices::setUrlHandler("mailto", &device, "open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("tel");
        QDesktopServices::unsetUrlHandler("mailto");
        RoadScreensTest::TearDown();
    }
    LinkCatcher device;
};

TEST_F(ContactTest, IsTheContactPageWithItsTextsAndFetchesNothing) {
    contact* screen = push<contact>("contact");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), "Contact");
    // fromRgb ignores the alpha bits, so the expected colour is opaque, with red 219 and green and
    // blue 214.
    EXPECT_EQ(screen->backgroundColor(), QColor::fromRgb(0xDBD6D6));
    EXPECT_FALSE(screen->htmlTextAsHTML.isEmpty());
    EXPECT_FALSE(screen->call.text().isEmpty());
    EXPECT_FALSE(screen->email.text().isEmpty());
    EXPECT_EQ(transport->count(), 0u);

    screen->callit_clickHandler();
    screen->email_clickHandler();
    // The whole list is compared, so a second link from one click or the wrong order fails as
    // well.
    EXPECT_EQ(device.links, QStringList({"tel:" + screen->call.text(), "mailto:" + screen->email.text()}));
    EXPECT_EQ(navigator.activeView(), screen);  // the page itself does not change
}

TEST_F(ContactTest, TheCallAndEmailActionsTakeTheirTextsAsTheAddressAlone) {
    contact* screen = push<contact>("contact");
    ASSERT_NE(screen, nullptr);
    for (const LinkText& c : phoneTexts()) {
        SCOPED_TRACE(std::string("phone ") + c.name);
        device.urls.clear();
        screen->call.setText(c.text);
        screen->callit_clickHandler();
        expectLinkFor(c, "tel", device.urls);
    }
    for (const LinkText& c : emailTexts()) {
        SCOPED_TRACE(std::string("email ") + c.name);
        device.urls.clear();
        screen->email.setText(c.text);
        screen->email_clickHandler();
        expectLinkFor(c, "mailto", device.urls);
    }
}

}  // namespace
}  // namespace cvl::test

#include "roadScreens_test.moc"
