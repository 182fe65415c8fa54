// The event details and deal screens: their texts, the three actions from buttons and
// labels, and the picture's busy indicator.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "DevSite.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "support/app/closedPort.h"
#include "support/app/linkTexts.h"
#include "support/app/routingNetworkAccess.h"
#include "support/app/uiTestSupport.h"
#include "valueObjects/CustomDatatype.h"
#include "valueObjects/Event.h"
#include "views/EventDisplay.h"
#include "views/dealsDisplay.h"

using cvl::ui::Screen;
using Text = std::optional<std::string>;

namespace {

// Receives the tel links that would otherwise go to the system. It must be a QObject with a slot,
// because the handler is registered by the slot's name.
class Dialler : public QObject {
    Q_OBJECT
public:
    QStringList links;
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) {
        // toString() gives the readable form, in which a coded blank shows as a blank; the QUrl
        // itself is kept as well for checks that need more than this text.
        links << url.toString();
        urls << url;
    }
};

// Months count from 1, so (2024, 7, 4) is Thursday, July 4. Noon lies far from both midnights, so
// a small shift in time would not change the day.
cvl::DatePtr utcNoon(int y, int m, int d) {
    const QDateTime t(QDate(y, m, d), QTime(12, 0), QTimeZone::utc());
    return std::make_shared<cvl::Date>(cvl::Date{double(t.toMSecsSinceEpoch())});
}

struct Fields {
    // The first four stay absent unless a test sets them. The defaults for prefix, type and
    // thumb_id together name the picture 1_photo_9001.jpg. Designated initializers must follow
    // this order of members.
    Text address, zip_code, url, phone, prefix = "1_", type = "jpg";
    int thumb_id = 9001;
    Text title = "Fourth of July Fireworks";
};

// The same fields on an event or a deal; the deal's title is its name.
cvl::RecordPtr makeEvent(const Fields& f) {
    auto e = std::make_shared<cvl::Event>();
    e->address(f.address);
    e->zip_code(f.zip_code);
    e->url(f.url);
    e->phone(f.phone);
    e->prefix(f.prefix);
    e->type(f.type);
    e->thumb_id(f.thumb_id);
    e->title(f.title);
    e->description1(std::optional<std::string>("Fireworks over the lake at dusk."));
    // Start and end are a day apart, so a text built from the wrong one shows.
    e->start_date(utcNoon(2024, 7, 4));
    e->start_time(std::optional<std::string>("9:30 pm"));
    e->end_date(utcNoon(2024, 7, 5));
    return e;
}

cvl::RecordPtr makeDeal(const Fields& f) {
    auto d = std::make_shared<cvl::CustomDatatype>();
    d->address(f.address);
    d->zip_code(f.zip_code);
    d->url(f.url);
    d->phone(f.phone);
    d->prefix(f.prefix);
    d->type(f.type);
    d->thumb_id(f.thumb_id);
    d->name(f.title);
    d->description1(std::optional<std::string>("Half a day on the water."));
    d->deal_type(std::optional<std::string>("percentage"));
    // With the type "percentage" this value gives the text "20 % Discount ".
    d->dealvalue(20);
    d->start_date(utcNoon(2024, 6, 1));
    // Ends on the day the event starts. Both screens therefore show "Thu Jul 4 ", one from the end
    // date and the other from the start date.
    d->end_date(utcNoon(2024, 7, 4));
    return d;
}

// The name is both the registered screen name and the trace label; make builds the kind of record
// that screen expects, so one test body serves both.
struct ScreenCase {
    const char* name;
    std::function<cvl::RecordPtr(const Fields&)> make;
    const char* title;
};
const ScreenCase screenCases[] = {
    {"EventDisplay", makeEvent, "Event Details"},
    {"dealsDisplay", makeDeal, "Deal"},
};

class EventDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        nav.registerScreen<EventDisplay>("EventDisplay");
        nav.registerScreen<dealsDisplay>("dealsDisplay");
        // Plain screens suffice for the two targets, as the tests read only the name and the data
        // that were pushed.
        nav.registerScreen<Screen>("maplisting");
        nav.registerScreen<Screen>("viewWebsite");
        QDesktopServices::setUrlHandler("tel", &dialler, "open");
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // returned. An unset TZ stays absent, so that it can be unset again afterwards.
        if (const char* tz = std::getenv("TZ")) previousZone_ = tz;
        setenv("TZ", "UTC0", 1);  // the dates below are read in universal time
        // Makes the C library take up the changed variable.
        tzset();
    }
    void TearDown() override {
        // The registration refers to the dialler, a member of this fixture, so it must end before
        // the fixture does.
        QDesktopServices::unsetUrlHandler("tel");
        if (previousZone_) setenv("TZ", previousZone_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
        // Runs the deletes still pending while the navigator and the stage exist.
        cvl::test::processDeferredDeletes();
    }

    // Pushes without clearing, so screens pile up in the navigator. The result is null if the
    // active view is not a detail screen.
    EventDetailScreen* show(const ScreenCase& c, const Fields& f) {
        nav.pushView(c.name, cvl::Value(c.make(f)));
        cvl::test::processDeferredDeletes();
        return qobject_cast<EventDetailScreen*>(nav.activeView());
    }
    // Runs one action and reports what it pushed. The handler must push exactly one screen, as one
    // is popped afterwards. Pointers to the detail screen are stale after this call, because it is
    // discarded by the push and built anew by the pop. Without a detail screen the empty pair
    // fails the caller's checks instead of crashing.
    std::pair<QString, cvl::Value> pushBy(void (EventDetailScreen::*handler)()) {
        auto* screen = qobject_cast<EventDetailScreen*>(nav.activeView());
        if (!screen) return {};
        (screen->*handler)();
        // Name and data must be taken before the pop, which ends the pushed screen.
        std::pair<QString, cvl::Value> pushed{nav.activeViewName(), nav.activeView()->data()};
        nav.popView();
        cvl::test::processDeferredDeletes();
        return pushed;
    }

    Dialler dialler;
    cvl::ui::ScreenNavigator nav;
    cvl::ui::Stage stage{&nav};

private:
    std::optional<std::string> previousZone_;
};

TEST_F(EventDisplayTest, AreDetailScreensOnTheGreyBackgroundWithTheActionBar) {
    for (const auto& c : screenCases) {
        SCOPED_TRACE(c.name);
        EventDetailScreen* screen = show(c, {});
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->title(), c.title);
        EXPECT_TRUE(screen->actionBarVisible());
        EXPECT_EQ(screen->backgroundColor(), QColor(0xDB, 0xD6, 0xD6));
        EXPECT_TRUE(screen->bi.isVisible());
        EXPECT_EQ(screen->heading.text(), "Fourth of July Fireworks");
        EXPECT_EQ(screen->imgBox.source().toString(),
                  "http://127.0.0.1:8888/custom/domain_1/image_files/1_photo_9001.jpg");
    }
}

TEST_F(EventDisplayTest, TheMapActionPushesAddressBlankZip) {
    struct Case {
        Text address, zip;
        const char* text;
    };
    // Address, one blank, zip: nothing is trimmed, so an address ending in a blank gives two
    // blanks before 56471. An absent part appears as the word null.
    const Case cases[] = {
        {"12 Main St", "905", "12 Main St 905"},
        {"12  Lakeshore Drive ", "56471", "12  Lakeshore Drive  56471"},
        {std::nullopt, "56471", "null 56471"},
        {"12 Main St", std::nullopt, "12 Main St null"},
    };
    for (const auto& s : screenCases)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(s.name) + " " + c.text);
            show(s, {.address = c.address, .zip_code = c.zip});
            const auto [name, value] = pushBy(&EventDetailScreen::list1_clickHandler);
            EXPECT_EQ(name, "maplisting");
            // text() gives a null pointer for a value that is not text, so this must hold before
            // the next line reads it.
            ASSERT_NE(value.text(), nullptr);
            EXPECT_EQ(*value.text(), c.text);
        }
}

TEST_F(EventDisplayTest, TheWebsiteActionPushesTheUrlUnchanged) {
    for (const auto& s : screenCases) {
        SCOPED_TRACE(s.name);
        // Blanks at both ends, one inside, and a coded blank: trimming, encoding or decoding the
        // address would each change this text.
        show(s, {.url = " www.Lake side.test/?a=%20 "});
        auto [name, value] = pushBy(&EventDetailScreen::website_clickHandler);
        EXPECT_EQ(name, "viewWebsite");
        ASSERT_NE(value.text(), nullptr);
        EXPECT_EQ(*value.text(), " www.Lake side.test/?a=%20 ");

        show(s, {});  // no url: the website screen opens on nothing
        std::tie(name, value) = pushBy(&EventDetailScreen::website_clickHandler);
        EXPECT_EQ(name, "viewWebsite");
        // The absent address is passed on as absent, unlike the map action, which writes the word
        // null.
        EXPECT_TRUE(value.isAbsent());
    }
}

TEST_F(EventDisplayTest, TheCallActionDialsWhatTheCallLabelShowsNow) {
    for (const auto& s : screenCases) {
        SCOPED_TRACE(s.name);
        EventDetailScreen* screen = show(s, {.phone = "555-0100"});
        ASSERT_NE(screen, nullptr);
        // The dialler collects over the whole test, so the links of the screen before must go
        // first.
        dialler.links.clear();
        screen->callit_clickHandler();
        EXPECT_EQ(dialler.links, QStringList{"tel:555-0100"});
        // The record still holds 555-0100. Dialling the new text shows that the number is read
        // from the label at the moment of the action.
        screen->call.setText("(218) 555 0199");
        screen->callit_clickHandler();
        EXPECT_EQ(dialler.links.last(), "tel:(218) 555 0199");
        // The call pushes no screen, so the pointer is still good here.
        EXPECT_EQ(nav.activeView(), screen);
    }
}

TEST_F(EventDisplayTest, TheCallActionDialsTheSitesPhoneAsTheNumberAlone) {
    for (const auto& s : screenCases) {
        for (const cvl::test::LinkText& c : cvl::test::phoneTexts()) {
            SCOPED_TRACE(std::string(s.name) + " " + c.name);
            EventDetailScreen* screen = show(s, {.phone = c.text.toStdString()});
            ASSERT_NE(screen, nullptr);
            dialler.urls.clear();
            screen->callit_clickHandler();
            // Checks the collected QUrl objects instead of their readable text, against what the
            // shared table expects for this phone text.
            cvl::test::expectLinkFor(c, "tel", dialler.urls);
            nav.clear();
            cvl::test::processDeferredDeletes();
        }
    }
}

TEST_F(EventDisplayTest, EventDatesComeFromTheStartAndDealDatesFromTheEnd) {
    auto* event = qobject_cast<EventDisplay*>(show(screenCases[0], {}));
    ASSERT_NE(event, nullptr);
    // The text ends in a blank, so that hours can append the start time directly: "Thu Jul 4 " and
    // "9:30 pm". The end date in hours0 has no such blank.
    EXPECT_EQ(event->myDate(), "Thu Jul 4 ");
    EXPECT_EQ(event->hours.text(), "Thu Jul 4 9:30 pm");
    EXPECT_EQ(event->hours0.text(), "Fri Jul 5");

    auto* deal = qobject_cast<dealsDisplay*>(show(screenCases[1], {}));
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->myDate(QVariant(42)), "Thu Jul 4 ");  // the end date; the argument is not read
    EXPECT_EQ(deal->myType(), "20 % Discount ");
    EXPECT_EQ(deal->typeLable2.text(), "20 % Discount ");

    // Without dates and values the screens still show.
    auto bare = std::make_shared<cvl::CustomDatatype>();
    // A record with nothing set: date and type become empty texts, not the word null that the map
    // action uses.
    nav.pushView("dealsDisplay", cvl::Value(cvl::RecordPtr(bare)));
    deal = qobject_cast<dealsDisplay*>(nav.activeView());
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->myDate(), "");
    EXPECT_EQ(deal->myType(), "");
    nav.pushView("EventDisplay", cvl::Value(cvl::RecordPtr(std::make_shared<cvl::Event>())));
    event = qobject_cast<EventDisplay*>(nav.activeView());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->myDate(), "");
    EXPECT_EQ(event->hours.text(), "");
}

TEST_F(EventDisplayTest, AnyPictureStatusHidesTheBusyIndicatorForGood) {
    for (const auto& s : screenCases) {
        SCOPED_TRACE(s.name);
        EventDetailScreen* screen = show(s, {});
        // An error status hides the indicator just as success does, and a second status must not
        // bring it back.
        for (int status : {404, 200}) {
            screen->img_httpStatus(status);
            EXPECT_FALSE(screen->bi.isVisible());
        }
        // Coming back from the map builds the screen again with its bi turning.
        screen->list1_clickHandler();
        // The push to the map discarded the detail screen, so from here on screen points to
        // nothing; the rebuilt one is fetched from the navigator below.
        cvl::test::processDeferredDeletes();
        nav.popView();
        cvl::test::processDeferredDeletes();
        auto* again = qobject_cast<EventDetailScreen*>(nav.activeView());
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->bi.isVisible());
    }
}

// The pictures come from the development site; the layouts run in a 480 x 800 window.
class EventDisplayLayoutTest : public EventDisplayTest {
protected:
    static void SetUpTestSuite() {
        site = new cvl::devsite::DevSite();
        // One site serves the whole suite. Port 0 asks the system for a free one, so runs do not
        // collide; a result of 0 means that it is not listening.
        ASSERT_NE(site->listen(0), 0);
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
    }
    void SetUp() override {
        EventDisplayTest::SetUp();
        // Set before the stage loads, so that the pictures of the screens under test are fetched
        // through the routed manager.
        cvl::ui::Picture::setDefaultNetworkAccessManager(&routed);
        ASSERT_TRUE(stage.load());
        stage.show(false);
        // Taps and grabbed images need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stage.window()));
    }
    void TearDown() override {
        // The screens still being torn down load nothing from the build-time host.
        cvl::ui::Picture::setDefaultNetworkAccessManager(cvl::test::closedPortPictures());
        EventDisplayTest::TearDown();
    }
    static Fields sample() {
        return {.address = "12 Lakeshore Drive", .zip_code = "56471",
                .url = "http://127.0.0.1:8888/sites/lakeside.html", .phone = "(218) 555-0100"};
    }
    // Puts everything a tap caused into one text: the dialled links, then the name and data of a
    // newly pushed screen. A tap on the address gives "maplisting 12 Lakeshore Drive 56471", a tap
    // without effect gives an empty text, and a missing screen or item is named, so each outcome
    // is visible in the failed comparison.
    std::string tapResult(const ScreenCase& s, const char* objectName) {
        if (!show(s, sample())) return "no screen";
        QQuickItem* item = cvl::test::findItem(stage.contentArea(), objectName);
        if (!item) return "no item";
        dialler.links.clear();
        cvl::test::tap(stage.window(), item);
        std::string result = dialler.links.join(",").toStdString();
        // Pops only when the tap pushed something; a call leaves the detail screen on top, and a
        // pop would remove that.
        if (nav.activeViewName() != s.name) {
            result += nav.activeViewName().toStdString() + " " + cvl::joinText(nav.activeView()->data().optionalText());
            nav.popView();
        }
        return result;
    }

    static cvl::devsite::DevSite* site;
    // Takes the site's address when each test's fixture is built, which is after SetUpTestSuite
    // has started the site.
    cvl::test::RoutingNetworkAccessManager routed{site->baseUrl()};
};

cvl::devsite::DevSite* EventDisplayLayoutTest::site = nullptr;

TEST_F(EventDisplayLayoutTest, ALabelTapDoesWhatItsButtonDoes) {
    const std::pair<const char*, const char*> pairs[] = {
        {"call", "callButton"}, {"address", "mapButton"}, {"website", "websiteButton"}};
    // Runs in step with pairs: entry i is the result expected from both the label and the button
    // of pair i.
    const char* expected[] = {"tel:(218) 555-0100", "maplisting 12 Lakeshore Drive 56471",
                              "viewWebsite http://127.0.0.1:8888/sites/lakeside.html"};
    for (const auto& s : screenCases)
        for (std::size_t i = 0; i < std::size(pairs); ++i) {
            SCOPED_TRACE(std::string(s.name) + " " + pairs[i].first);
            EXPECT_EQ(tapResult(s, pairs[i].first), expected[i]);
            EXPECT_EQ(tapResult(s, pairs[i].second), expected[i]);
        }
}

TEST_F(EventDisplayLayoutTest, ButtonsStandInOrderAndThePictureAnswerHidesBi) {
    for (const auto& s : screenCases) {
        SCOPED_TRACE(s.name);
        EventDetailScreen* screen = show(s, sample());
        ASSERT_NE(screen, nullptr);
        QQuickItem* content = stage.contentArea();
        std::vector<double> xs;
        for (const char* name : {"callButton", "mapButton", "websiteButton"}) {
            QQuickItem* button = cvl::test::findItem(content, name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(cvl::test::shows(button)) << name;
            xs.push_back(cvl::test::windowRect(button).x());
        }
        // Strictly rising positions: buttons standing one above the other at the same x would
        // fail.
        EXPECT_TRUE(xs[0] < xs[1] && xs[1] < xs[2]);

        QQuickItem* bi = cvl::test::findItem(content, "bi");
        ASSERT_NE(bi, nullptr);
        // A spy sees only signals sent after it was made, so it is attached before the event loop
        // runs on and the answer can arrive. The wait ends after five seconds at most.
        QSignalSpy status(&screen->imgBox, &cvl::ui::Picture::httpStatus);
        ASSERT_TRUE(status.wait(5000));
        EXPECT_FALSE(bi->isVisible());
        EXPECT_EQ(cvl::test::findItem(content, "bi"), bi);  // hidden, still in place

        // Saving an image does not create folders, so the path is made first. Each screen leaves
        // one picture under its own name, and no expectation depends on it.
        QDir().mkpath(CVL_TEST_OUTPUT_DIR);
        stage.window()->grabWindow().save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/%1.png").arg(s.name));
    }
}

}  // namespace

#include "EventDisplay_test.moc"
