/*
 * Checks the listing details screen: the values its map, website and call actions pass on, the
 * picture address it builds and the moment its busy indicator goes away. The two record types that
 * can open it are filled through one helper, and many tests run with both to show that they behave
 * alike. The fixtures build on each other: the first has only a navigator and a handler that
 * catches dialled links, the next sends picture requests to a local site, and the last shows the
 * layout in a real window for taps and a screenshot. Dialling is seen in the handler's lists,
 * while the other actions are seen as the screen and data they push.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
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
#include "valueObjects/AdServiseGetAll.h"
#include "valueObjects/LesitingReturn.h"
#include "views/listingDisplay.h"

using cvl::ui::Screen;
using Text = std::optional<std::string>;

namespace {

// Stands in for the device's dialler.
class Dialler : public QObject {
    Q_OBJECT
public:
    // The same links twice: as readable text for comparison with plain strings, and as the QUrl
    // objects that were received, for checks that need the exact link.
    QStringList links;
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this slot by its name, so the name must match the string given to
    // setUrlHandler and it must take a QUrl.
    void open(const QUrl& url) {
        links << url.toString();
        urls << url;
    }
};

// A text that is not given stays absent, which differs from an empty one. Tests fill this with
// designated initializers, which must follow the order of declaration, so moving a member breaks
// them.
struct Fields {
    Text address, zip_code, url, phone, prefix, type;
    int thumb_id = 0;
    Text title, description1, long_description1;
};

using RecordFactory = std::function<cvl::RecordPtr()>;
// Factories instead of ready records, so that each use starts from a fresh record with nothing
// left over from an earlier case.
const RecordFactory listing = [] { return cvl::RecordPtr(std::make_shared<cvl::LesitingReturn>()); };
const RecordFactory sponsor = [] { return cvl::RecordPtr(std::make_shared<cvl::AdServiseGetAll>()); };

cvl::RecordPtr make(const RecordFactory& factory, const Fields& f) {
    cvl::RecordPtr record = factory();
    // Writes by property name, which lets one helper fill two unrelated record classes. Each name
    // used below must exist in both, because the index is passed on without a check.
    auto set = [&](std::string_view name, const cvl::Value& v) {
        record->writeProperty(static_cast<std::size_t>(record->propertyIndex(name)), v);
    };
    set("address", f.address);
    set("zip_code", f.zip_code);
    set("url", f.url);
    set("phone", f.phone);
    set("prefix", f.prefix);
    set("type", f.type);
    set("thumb_id", f.thumb_id);
    set("title", f.title);
    set("description1", f.description1);
    set("long_description1", f.long_description1);
    return record;
}

// The screen on a stage without a layout; the screens it pushes are plain screens.
class ListingDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        nav.registerScreen<listingDisplay>("listingDisplay");
        nav.registerScreen<Screen>("maplisting");
        nav.registerScreen<Screen>("viewWebsite");
        // The handler is registered for the whole process, so TearDown has to remove it again
        // before this fixture's dialler is gone.
        QDesktopServices::setUrlHandler("tel", &dialler, "open");
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("tel");
        // Deletes the screens whose deletion was deferred while the navigator and the stage still
        // exist.
        cvl::test::processDeferredDeletes();
    }

    listingDisplay* show(const cvl::RecordPtr& record) {
        nav.pushView("listingDisplay", cvl::Value(record));
        // Gives null if the active view is not a listingDisplay, so tests that use the screen
        // directly check it first.
        return qobject_cast<listingDisplay*>(nav.activeView());
    }
    // Runs the handler, answers the screen and value it pushed, and comes back.
    std::pair<QString, cvl::Value> pushBy(void (listingDisplay::*handler)()) {
        auto* screen = qobject_cast<listingDisplay*>(nav.activeView());
        // The empty name returned here fails the caller's name check instead of crashing on a null
        // screen.
        if (!screen) return {};
        (screen->*handler)();
        // Name and data are copied before popView, because the pushed screen does not stay active
        // after it.
        std::pair<QString, cvl::Value> pushed{nav.activeViewName(), nav.activeView()->data()};
        nav.popView();
        return pushed;
    }

    Dialler dialler;
    cvl::ui::ScreenNavigator nav;
    // Takes the address of nav, so it must be declared after it; members are destroyed in reverse
    // order, and the stage goes first.
    cvl::ui::Stage stage{&nav};
};

TEST_F(ListingDisplayTest, IsTheListingDetailsScreen) {
    listingDisplay* screen = show(make(listing, {}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), "Listing Details");
    EXPECT_TRUE(screen->actionBarVisible());
    EXPECT_EQ(screen->backgroundColor(), QColor(0xDB, 0xD6, 0xD6));
    EXPECT_TRUE(screen->bi.isVisible());
}

TEST_F(ListingDisplayTest, TheMapTextIsAddressBlankZipWithAbsentPartsAsNull) {
    struct Case {
        Text address, zip;
        const char* text;
    };
    // The parts are joined with one blank and nothing is trimmed. The address in the first case
    // ends in a blank of its own, so two stand before 56471; two empty parts leave just the
    // joining blank, and absent ones read "null".
    const Case cases[] = {
        {"12  Lakeshore Drive ", "56471", "12  Lakeshore Drive  56471"},
        {std::nullopt, "56471", "null 56471"},
        {"12 Main Street", std::nullopt, "12 Main Street null"},
        {std::nullopt, std::nullopt, "null null"},
        {"", "", " "},
    };
    for (const auto& factory : {listing, sponsor})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            show(make(factory, {.address = c.address, .zip_code = c.zip}));
            const auto [name, value] = pushBy(&listingDisplay::list1_clickHandler);
            EXPECT_EQ(name, "maplisting");
            // Must stop the test here, since the next line dereferences the text.
            ASSERT_NE(value.text(), nullptr);
            EXPECT_EQ(*value.text(), c.text);
        }
}

TEST_F(ListingDisplayTest, TheWebsiteActionPushesTheUrlUnchanged) {
    for (const auto& factory : {listing, sponsor}) {
        // Blanks at both ends, a blank inside and an escaped %20 show that the address is neither
        // trimmed nor encoded or decoded on the way.
        show(make(factory, {.url = " www.Lake side.test/?a=%20 "}));
        auto [name, value] = pushBy(&listingDisplay::website_clickHandler);
        EXPECT_EQ(name, "viewWebsite");
        ASSERT_NE(value.text(), nullptr);
        EXPECT_EQ(*value.text(), " www.Lake side.test/?a=%20 ");

        show(make(factory, {}));
        // Assigns to the names bound above, which is why they are not const there.
        std::tie(name, value) = pushBy(&listingDisplay::website_clickHandler);
        EXPECT_EQ(name, "viewWebsite");
        // Absent stays absent here, unlike the map text, where a missing part becomes the word
        // "null".
        EXPECT_TRUE(value.isAbsent());
    }
}

TEST_F(ListingDisplayTest, BothRecordTypesLeadToTheSamePushes) {
    const Fields fields{.address = "7 Dockside Lane", .zip_code = "56472", .url = "http://127.0.0.1:8888/sites/x.html"};
    std::vector<std::string> seen[2];
    int i = 0;
    for (const auto& factory : {listing, sponsor}) {
        show(make(factory, fields));
        for (auto handler : {&listingDisplay::list1_clickHandler, &listingDisplay::website_clickHandler}) {
            const auto [name, value] = pushBy(handler);
            // Joins the name and the data into one string, such as "maplisting 7 Dockside Lane
            // 56472", so each record type yields a list that can be compared as a whole.
            seen[i].push_back(name.toStdString() + " " + cvl::joinText(value.optionalText()));
        }
        ++i;
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], (std::vector<std::string>{"maplisting 7 Dockside Lane 56472",
                                                 "viewWebsite http://127.0.0.1:8888/sites/x.html"}));
}

TEST_F(ListingDisplayTest, TheCallActionDialsWhatTheCallLabelShowsNow) {
    listingDisplay* screen = show(make(sponsor, {.phone = "(218) 555-0100"}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->call.text(), "(218) 555-0100");
    struct Case {
        std::optional<QString> shown;  // none: as the layout filled it
        const char* link;
    };
    // The order matters because the cases share one screen: the first needs the label as the
    // record filled it, before setText replaces it. The later ones show that the label's current
    // text is dialled and not the record's phone.
    const Case cases[] = {
        {std::nullopt, "tel:(218) 555-0100"},
        {"555 1234", "tel:555 1234"},
        {"", nullptr},  // nothing to dial
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link ? c.link : "nothing");
        if (c.shown) screen->call.setText(*c.shown);
        dialler.links.clear();
        screen->callit_clickHandler();
        EXPECT_EQ(dialler.links, c.link ? QStringList{c.link} : QStringList());
        // Dialling leaves the screen where it is; nothing is pushed.
        EXPECT_EQ(nav.activeView(), screen);
    }
}

TEST_F(ListingDisplayTest, AListingWithoutPhoneDialsNothing) {
    listingDisplay* screen = show(make(listing, {}));
    screen->callit_clickHandler();
    // An absent phone must not be dialled as the word "null", although absent parts of the map
    // text are written that way.
    EXPECT_TRUE(dialler.links.isEmpty());
    EXPECT_EQ(nav.activeView(), screen);
}

TEST_F(ListingDisplayTest, TheCallActionDialsTheSitesPhoneAsTheNumberAlone) {
    for (const RecordFactory& factory : {listing, sponsor}) {
        for (const cvl::test::LinkText& c : cvl::test::phoneTexts()) {
            SCOPED_TRACE(c.name);
            listingDisplay* screen = show(make(factory, {.phone = c.text.toStdString()}));
            ASSERT_NE(screen, nullptr);
            // Emptied for each text, so that the check sees only the link of this round.
            dialler.urls.clear();
            screen->callit_clickHandler();
            cvl::test::expectLinkFor(c, "tel", dialler.urls);
            // Removes the screen before the next one is pushed, so the rounds do not pile up in
            // the navigator.
            nav.clear();
            cvl::test::processDeferredDeletes();
        }
    }
}

TEST_F(ListingDisplayTest, ThePictureLoadsFromThePhotoRule) {
    // The file name is prefix, "photo_", thumb_id, a dot and type: "1_", 9001 and "jpg" give
    // 1_photo_9001.jpg. With nothing set, both texts read "null" and the number is 0, hence
    // nullphoto_0.null.
    listingDisplay* screen = show(make(listing, {.prefix = "1_", .type = "jpg", .thumb_id = 9001}));
    EXPECT_EQ(screen->imgBox.source().toString(),
              "http://127.0.0.1:8888/custom/domain_1/image_files/1_photo_9001.jpg");
    screen = show(make(sponsor, {}));
    EXPECT_EQ(screen->imgBox.source().toString(),
              "http://127.0.0.1:8888/custom/domain_1/image_files/nullphoto_0.null");
}

// The picture's requests go to the development site.
class ListingDisplayPictureTest : public ListingDisplayTest {
protected:
    // Runs once for each suite and before its first fixture is constructed, which the initializer
    // of routed relies on.
    static void SetUpTestSuite() {
        site = new cvl::devsite::DevSite();
        // Port 0 lets the system pick a free one, so the address is known only after this call.
        ASSERT_NE(site->listen(0), 0);
    }
    static void TearDownTestSuite() {
        delete site;
        // The layout suite inherits these functions and starts a site of its own later, so no
        // stale pointer may remain.
        site = nullptr;
    }
    void SetUp() override {
        ListingDisplayTest::SetUp();
        // Set before a test shows its first screen, because the picture starts loading from there.
        cvl::ui::Picture::setDefaultNetworkAccessManager(&routed);
    }
    void TearDown() override {
        // The screens still being torn down load nothing from the build-time host.
        cvl::ui::Picture::setDefaultNetworkAccessManager(cvl::test::closedPortPictures());
        // Comes after the swap above because it deletes the remaining screens. The swap also keeps
        // the default from pointing to routed, which is destroyed with the fixture.
        ListingDisplayTest::TearDown();
    }

    static cvl::devsite::DevSite* site;
    cvl::test::RoutingNetworkAccessManager routed{site->baseUrl()};
};

cvl::devsite::DevSite* ListingDisplayPictureTest::site = nullptr;

TEST_F(ListingDisplayPictureTest, AnyHttpStatusOfThePictureHidesTheBusyIndicator) {
    struct Case {
        const char* prefix;
        int thumb;
        int status;
    };
    // The prefix and the number choose the file and so the answer: 1_photo_9001.jpg exists,
    // 1_photo_1.jpg does not, and the fail500_ name is answered with 500.
    for (const Case c : {Case{"1_", 9001, 200}, Case{"1_", 1, 404}, Case{"fail500_", 9001, 500}}) {
        SCOPED_TRACE(c.status);
        for (const auto& factory : {listing, sponsor}) {
            listingDisplay* screen = show(make(factory, {.prefix = c.prefix, .type = "jpg", .thumb_id = c.thumb}));
            ASSERT_NE(screen, nullptr);
            EXPECT_TRUE(screen->bi.isVisible());
            // Attached right after the push and before the event loop runs again, so the status
            // that arrives during wait is not missed.
            QSignalSpy status(&screen->imgBox, &cvl::ui::Picture::httpStatus);
            ASSERT_TRUE(status.wait(5000));
            // The first argument of the first signal, which is the status code.
            EXPECT_EQ(status.at(0).at(0).toInt(), c.status);
            EXPECT_FALSE(screen->bi.isVisible());
        }
    }
}

// The screen's layout in a window of 480 x 800: taps on the labels and on the buttons.
class ListingDisplayLayoutTest : public ListingDisplayPictureTest {
protected:
    void SetUp() override {
        ListingDisplayPictureTest::SetUp();
        ASSERT_TRUE(stage.load());
        stage.show(false);
        // Taps and screenshots need a window that is really on the screen, so the tests wait until
        // it is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stage.window()));
    }
    listingDisplay* showSample() {
        return show(make(sponsor, {.address = "12 Lakeshore Drive", .zip_code = "56471",
                                   .url = "http://127.0.0.1:8888/sites/lakeside.html",
                                   .phone = "(218) 555-0100", .prefix = "1_", .type = "jpg", .thumb_id = 9001,
                                   .title = "Lakeview Inn & Suites",
                                   .description1 = "Rooms on the water, open all year.",
                                   .long_description1 = "Forty rooms and six cabins on the north shore, "
                                                        "with a sand beach, canoes and a sauna."}));
    }
    // What a tap on the named item did: the link dialled or the screen and value pushed.
    std::string tapResult(const char* objectName) {
        // Pushes a new sample for each tap, so nothing is carried over from the one before.
        if (!showSample()) return "no screen";
        QQuickItem* item = cvl::test::findItem(stage.contentArea(), objectName);
        if (!item) return "no item";
        dialler.links.clear();
        cvl::test::tap(stage.window(), item);
        // A dialled link and a push end up in the same string. A tap that did both would give a
        // longer text and fail the comparison.
        std::string result = dialler.links.join(",").toStdString();
        // Dialling stays on this screen, so only a changed view name counts as a push. The pushed
        // screen is popped again to leave the navigator ready for the next tap.
        if (nav.activeViewName() != "listingDisplay") {
            result += nav.activeViewName().toStdString() + " " + cvl::joinText(nav.activeView()->data().optionalText());
            nav.popView();
        }
        return result;
    }
};

TEST_F(ListingDisplayLayoutTest, ALabelTapDoesWhatItsButtonDoes) {
    const std::pair<const char*, const char*> pairs[] = {
        {"call", "callButton"}, {"address", "mapButton"}, {"website", "websiteButton"}};
    // Matches the pairs by position: entry i is the result for both the label and the button of
    // pair i.
    const char* expected[] = {"tel:(218) 555-0100", "maplisting 12 Lakeshore Drive 56471",
                              "viewWebsite http://127.0.0.1:8888/sites/lakeside.html"};
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        SCOPED_TRACE(pairs[i].first);
        EXPECT_EQ(tapResult(pairs[i].first), expected[i]);
        EXPECT_EQ(tapResult(pairs[i].second), expected[i]);
    }
}

TEST_F(ListingDisplayLayoutTest, TheButtonsStandInOrderAndTheBusyIndicatorStaysInTheLayout) {
    listingDisplay* screen = showSample();
    ASSERT_NE(screen, nullptr);
    QQuickItem* content = stage.contentArea();
    std::vector<double> xs;
    for (const char* name : {"callButton", "mapButton", "websiteButton"}) {
        QQuickItem* button = cvl::test::findItem(content, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(cvl::test::shows(button)) << name;
        // Window coordinates make the positions comparable even if the buttons have different
        // parents.
        xs.push_back(cvl::test::windowRect(button).x());
    }
    // is_sorted alone would accept equal positions; the two comparisons demand that each button
    // starts strictly further right than the one before.
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()) && xs[0] < xs[1] && xs[1] < xs[2]);

    QQuickItem* bi = cvl::test::findItem(content, "bi");
    ASSERT_NE(bi, nullptr);
    EXPECT_TRUE(bi->isVisible());
    // Calls the handler directly, so this test does not wait for the network. An error status must
    // hide bi just as a success does.
    screen->img_httpStatus(404);
    EXPECT_FALSE(bi->isVisible());
    // Hidden but still the same item in the tree, so the layout keeps it instead of dropping it.
    EXPECT_EQ(cvl::test::findItem(content, "bi"), bi);
}

TEST_F(ListingDisplayLayoutTest, ThePictureShowsInItsBox) {
    listingDisplay* screen = showSample();
    ASSERT_NE(screen, nullptr);
    QSignalSpy status(&screen->imgBox, &cvl::ui::Picture::httpStatus);
    // The picture must have been answered before the window is grabbed, or the shot could show an
    // empty box.
    ASSERT_TRUE(status.wait(5000));
    QQuickItem* box = cvl::test::findItem(stage.contentArea(), "imgBox");
    ASSERT_NE(box, nullptr);
    const QRectF rect = cvl::test::windowRect(box);
    EXPECT_EQ(rect.width(), 198);  // 200 x 150 less the frame

    const QImage shot = stage.window()->grabWindow();
    // Creates the folder if it is missing, because QImage::save does not do so.
    QDir().mkpath(CVL_TEST_OUTPUT_DIR);
    shot.save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/listingDisplay.png"));
    // The sample photo is a coloured tile: its centre is neither the frame's white nor blank.
    const QColor centre = shot.pixelColor(rect.center().toPoint());
    EXPECT_NE(centre, QColor(Qt::white));
    // This is the screen's own background colour, which would show through if no picture had been
    // drawn.
    EXPECT_NE(centre, QColor(0xDB, 0xD6, 0xD6));
}

}  // namespace

#include "listingDisplay_test.moc"
