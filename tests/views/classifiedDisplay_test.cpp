// The classified ad details: the call, map and e-mail actions, and the picture's busy indicator.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <string>

#include "DevSite.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "support/app/linkTexts.h"
#include "support/app/routingNetworkAccess.h"
#include "support/app/uiTestSupport.h"
#include "valueObjects/CustomDatatype1.h"
#include "views/classifiedDisplay.h"

using cvl::ui::Screen;
using Text = std::optional<std::string>;

namespace {

// Stands in for the device's dialler and mail program.
class Device : public QObject {
    Q_OBJECT
public:
    // The links as text make the comparisons readable, while the QUrl objects are kept for
    // expectLinkFor, which examines the link itself.
    QStringList links;
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by the name "open" given to setUrlHandler.
    void open(const QUrl& url) {
        links << url.toString();
        urls << url;
    }
};

// The values of an ad, given by name in the tests. Names must be written in the order declared
// here, as C++ demands of designated initializers. A text left out stays nullopt, which is not the
// same as an empty string.
struct Fields {
    Text address, zip_code, email, phone, prefix, type;
    int thumb_id = 0;
    Text title;
    double price = 0;
    Text detaildesc1;
};

// Passes each field on as it is, so a missing text reaches the record as missing.
std::shared_ptr<cvl::CustomDatatype1> makeAd(const Fields& f) {
    auto ad = std::make_shared<cvl::CustomDatatype1>();
    ad->address(f.address);
    ad->zip_code(f.zip_code);
    ad->email(f.email);
    ad->phone(f.phone);
    ad->prefix(f.prefix);
    ad->type(f.type);
    ad->thumb_id(f.thumb_id);
    ad->title(f.title);
    ad->classified_price(f.price);
    ad->detaildesc1(f.detaildesc1);
    return ad;
}

// Shows the details screen without loading its layout: the tests call the handlers directly and
// read the links caught by `device` or the screen pushed. The map is a plain screen, enough to
// read the data it was given.
class ClassifiedDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        nav.registerScreen<classifiedDisplay>("classifiedDisplay");
        nav.registerScreen<Screen>("maplisting");
        QDesktopServices::setUrlHandler("tel", &device, "open");
        QDesktopServices::setUrlHandler("mailto", &device, "open");
    }
    // The handlers are process-wide and point at `device`, so they are removed before that member
    // is destroyed.
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("tel");
        QDesktopServices::unsetUrlHandler("mailto");
        nav.clear();
        cvl::test::processDeferredDeletes();
    }

    // The ad is wrapped as a RecordPtr because that is the type read back from data(). A second
    // call covers the first screen and deletes it, so the pointer returned earlier must not be
    // used after that.
    classifiedDisplay* show(const std::shared_ptr<cvl::CustomDatatype1>& ad) {
        nav.pushView("classifiedDisplay", cvl::Value(cvl::RecordPtr(ad)));
        cvl::test::processDeferredDeletes();
        return qobject_cast<classifiedDisplay*>(nav.activeView());
    }

    Device device;
    cvl::ui::ScreenNavigator nav;
    // Declared after `nav`, so it is destroyed first and its pointer to the navigator stays valid
    // until then.
    cvl::ui::Stage stage{&nav};
};

TEST_F(ClassifiedDisplayTest, IsTheAdDetailsScreen) {
    classifiedDisplay* screen = show(makeAd({.phone = "555-0100", .title = "Cedar strip canoe", .price = 850}));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->actionBarVisible());
    EXPECT_EQ(screen->backgroundColor(), QColor(0xDB, 0xD6, 0xD6));
    EXPECT_TRUE(screen->bi.isVisible());
    EXPECT_EQ(screen->heading.text(), "Cedar strip canoe");
    // The price is a double, yet a whole amount shows no decimals.
    EXPECT_EQ(screen->price.text(), "$ 850");
    EXPECT_EQ(screen->call.text(), "555-0100");
}

TEST_F(ClassifiedDisplayTest, TheMapTextIsAddressBlankZipExactly) {
    struct Case {
        Text address, zip;
        const char* text;
    };
    // The rule is address, one blank, zip. In the second case the address ends with a blank and
    // the zip starts with one, so three blanks stand between them. With both parts missing, the
    // separating blank alone is left.
    const Case cases[] = {
        {"12 Lakeshore Drive", "56471", "12 Lakeshore Drive 56471"},
        {" 4  Birch Lane ", " 56472", " 4  Birch Lane   56472"},  // nothing trimmed
        {std::nullopt, "56471", " 56471"},                         // a missing part stands as nothing
        {"12 Main Street", std::nullopt, "12 Main Street "},
        {std::nullopt, std::nullopt, " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        classifiedDisplay* screen = show(makeAd({.address = c.address, .zip_code = c.zip}));
        ASSERT_NE(screen, nullptr);
        screen->list1_clickHandler();
        ASSERT_EQ(nav.activeViewName(), "maplisting");
        // text() gives null when the data is no text, so this also checks the type of what was
        // pushed.
        const std::string* text = nav.activeView()->data().text();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, c.text);
        nav.popView();
        cvl::test::processDeferredDeletes();
    }
}

TEST_F(ClassifiedDisplayTest, TheCallActionDialsWhatTheCallLabelShowsNow) {
    classifiedDisplay* screen = show(makeAd({.phone = "555-0100"}));
    ASSERT_NE(screen, nullptr);
    screen->callit_clickHandler();
    // The label is changed between two calls, so the second link shows that the number is read
    // from it at the time of the tap.
    screen->call.setText("(218) 555 0100#2");
    screen->callit_clickHandler();
    // "#" would start a fragment in a URL and cut off the rest of the number, so it is encoded:
    // "#2" becomes "%232".
    EXPECT_EQ(device.links, (QStringList{"tel:555-0100", "tel:(218) 555 0100%232"}));
    EXPECT_EQ(nav.activeView(), screen);
}

TEST_F(ClassifiedDisplayTest, TheEmailActionWritesToTheAdsAddressWhateverTheLabelShows) {
    classifiedDisplay* screen = show(makeAd({.email = "dana+boats@cindervale.test"}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->website.text(), "dana+boats@cindervale.test");
    // The opposite of the call action: the address comes from the ad's record, so changing the
    // label makes no difference.
    screen->website.setText("someone@else.test");
    screen->email_clickHandler();
    EXPECT_EQ(device.links, QStringList{"mailto:dana+boats@cindervale.test"});
    EXPECT_EQ(nav.activeView(), screen);

    // An ad without an address has nobody to write to, and nothing fails.
    for (const Text& none : {Text(), Text("")}) {
        device.links.clear();
        screen = show(makeAd({.email = none}));
        screen->email_clickHandler();
        EXPECT_TRUE(device.links.isEmpty());
    }
}

TEST_F(ClassifiedDisplayTest, TheCallAndEmailActionsTakeTheSitesTextsAsTheAddressAlone) {
    // The texts and the verdict on each link come from the shared link helpers, so phone and
    // e-mail cases are judged by the same function.
    for (const cvl::test::LinkText& c : cvl::test::phoneTexts()) {
        SCOPED_TRACE(std::string("phone ") + c.name);
        classifiedDisplay* screen = show(makeAd({.phone = c.text.toStdString()}));
        ASSERT_NE(screen, nullptr);
        // Cleared for each case, so that expectLinkFor sees the links of this ad alone.
        device.urls.clear();
        screen->callit_clickHandler();
        cvl::test::expectLinkFor(c, "tel", device.urls);
    }
    for (const cvl::test::LinkText& c : cvl::test::emailTexts()) {
        SCOPED_TRACE(std::string("email ") + c.name);
        classifiedDisplay* screen = show(makeAd({.email = c.text.toStdString()}));
        ASSERT_NE(screen, nullptr);
        device.urls.clear();
        screen->email_clickHandler();
        cvl::test::expectLinkFor(c, "mailto", device.urls);
    }
}

TEST_F(ClassifiedDisplayTest, ThePictureComesFromThePhotoRuleAndAnyStatusHidesTheIndicator) {
    // The file name is the prefix, "photo_", the id, a dot and the type: "3_", 12 and "jpg" give
    // 3_photo_12.jpg.
    classifiedDisplay* screen = show(makeAd({.prefix = "3_", .type = "jpg", .thumb_id = 12}));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->imgBox.source().toString(), "http://127.0.0.1:8888/custom/domain_1/image_files/3_photo_12.jpg");
    // A new screen for each status, because the indicator is already hidden after the first one.
    // The signal is emitted by hand, so no picture has to load.
    for (int status : {200, 404, 500}) {
        screen = show(makeAd({}));
        EXPECT_TRUE(screen->bi.isVisible());
        emit screen->imgBox.httpStatus(status);
        EXPECT_FALSE(screen->bi.isVisible()) << status;
    }
}

TEST_F(ClassifiedDisplayTest, ComingBackFromTheMapRebuildsWithTheSameAdAndATurningIndicator) {
    const auto ad = makeAd({.address = "12 Lakeshore Drive", .zip_code = "56471"});
    classifiedDisplay* screen = show(ad);
    // Hides the indicator first, so that finding it visible later proves it belongs to a new
    // screen and wasn't just left alone.
    screen->img_httpStatus(200);
    QPointer<classifiedDisplay> first = screen;
    screen->list1_clickHandler();
    cvl::test::processDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    nav.popView();
    cvl::test::processDeferredDeletes();
    auto* again = qobject_cast<classifiedDisplay*>(nav.activeView());
    ASSERT_NE(again, nullptr);
    // Compares pointers: the rebuilt screen got the same ad object, not a copy.
    EXPECT_EQ(*again->data().get<cvl::RecordPtr>(), ad);
    EXPECT_TRUE(again->bi.isVisible());
}

// The layout in a window of 480 x 800, with its picture from the development site.
class ClassifiedDisplayLayoutTest : public ClassifiedDisplayTest {
protected:
    // One site serves the whole suite. Port 0 asks for any free port, and a result of 0 means the
    // site didn't start.
    static void SetUpTestSuite() {
        site = new cvl::devsite::DevSite();
        ASSERT_NE(site->listen(0), 0);
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
    }
    void SetUp() override {
        ClassifiedDisplayTest::SetUp();
        // Set before any picture is made, so that its requests are routed to the site of this
        // suite.
        cvl::ui::Picture::setDefaultNetworkAccessManager(&routed);
        ASSERT_TRUE(stage.load());
        stage.show(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stage.window()));
    }
    void TearDown() override {
        // The base clears the screens and their pictures first; only then is the default manager
        // taken away, since `routed` is destroyed with the fixture.
        ClassifiedDisplayTest::TearDown();
        cvl::ui::Picture::setDefaultNetworkAccessManager(nullptr);
    }
    // An ad with every value the layout tests need. Its picture is 1_photo_9001.jpg by the photo
    // rule.
    classifiedDisplay* showSample() {
        return show(makeAd({.address = "12 Lakeshore Drive", .zip_code = "56471", .email = "dana@cindervale.test",
                            .phone = "555-0100", .prefix = "1_", .type = "jpg", .thumb_id = 9001,
                            .title = "Cedar strip canoe, 16 ft", .price = 850,
                            .detaildesc1 = "Hand-built in 2019, kept indoors, with two paddles and a yoke."}));
    }
    // What a tap on the named item did: the link handed over or the screen and text pushed.
    std::string tapResult(const char* objectName) {
        // Starts from a new screen for each tap, so one result can't affect the next.
        if (!showSample()) return "no screen";
        QQuickItem* item = cvl::test::findItem(stage.contentArea(), objectName);
        if (!item) return "no item";
        device.links.clear();
        cvl::test::tap(stage.window(), item);
        // A tap without effect gives an empty string. A link gives its text, and a push gives the
        // screen's name, a blank and its data, such as "maplisting 12 Lakeshore Drive 56471".
        std::string result = device.links.join(",").toStdString();
        if (nav.activeViewName() != "classifiedDisplay") {
            result += nav.activeViewName().toStdString() + " " + cvl::joinText(nav.activeView()->data().optionalText());
            nav.popView();
        }
        return result;
    }

    static cvl::devsite::DevSite* site;
    // Reads the site's address when the fixture is built, which works because SetUpTestSuite runs
    // before that.
    cvl::test::RoutingNetworkAccessManager routed{site->baseUrl()};
};

cvl::devsite::DevSite* ClassifiedDisplayLayoutTest::site = nullptr;

TEST_F(ClassifiedDisplayLayoutTest, ALabelTapDoesWhatItsButtonDoes) {
    const char* pairs[][2] = {{"call", "callButton"}, {"address", "mapButton"}, {"website", "emailButton"}};
    const char* expected[] = {"tel:555-0100", "maplisting 12 Lakeshore Drive 56471", "mailto:dana@cindervale.test"};
    // Both items of a pair are held against the same expected text, so a label that differs from
    // its button shows up under the label's name.
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        SCOPED_TRACE(pairs[i][0]);
        EXPECT_EQ(tapResult(pairs[i][0]), expected[i]);
        EXPECT_EQ(tapResult(pairs[i][1]), expected[i]);
    }
}

TEST_F(ClassifiedDisplayLayoutTest, ButtonsStandInOrderAndThePictureShows) {
    classifiedDisplay* screen = showSample();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), "Ad Details");
    QQuickItem* content = stage.contentArea();
    std::vector<double> xs;
    for (const char* name : {"callButton", "mapButton", "emailButton"}) {
        QQuickItem* button = cvl::test::findItem(content, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(cvl::test::shows(button)) << name;
        xs.push_back(cvl::test::windowRect(button).x());
    }
    // Strictly increasing left edges: call, map, e-mail from left to right, with no two at the
    // same place.
    EXPECT_TRUE(xs[0] < xs[1] && xs[1] < xs[2]);

    // The picture loads asynchronously, so the spy is set up before waiting; wait() gives false if
    // no status comes within five seconds.
    QSignalSpy status(&screen->imgBox, &cvl::ui::Picture::httpStatus);
    ASSERT_TRUE(status.wait(5000));
    EXPECT_EQ(status.at(0).at(0).toInt(), 200);
    QQuickItem* bi = cvl::test::findItem(content, "bi");
    ASSERT_NE(bi, nullptr);
    EXPECT_FALSE(bi->isVisible());  // hidden, still in its place
    QQuickItem* box = cvl::test::findItem(content, "imgBox");
    ASSERT_NE(box, nullptr);
    const QRectF rect = cvl::test::windowRect(box);

    const QImage shot = stage.window()->grabWindow();
    // save() doesn't create folders, so the output folder is made first.
    QDir().mkpath(CVL_TEST_OUTPUT_DIR);
    shot.save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/classifiedDisplay.png"));
    // A centre pixel that is neither white nor the screen's background shows that a picture was
    // really painted there, which a status of 200 alone would not prove.
    const QColor centre = shot.pixelColor(rect.center().toPoint());
    EXPECT_NE(centre, QColor(Qt::white));
    EXPECT_NE(centre, QColor(0xDB, 0xD6, 0xD6));
}

}  // namespace

#include "classifiedDisplay_test.moc"
