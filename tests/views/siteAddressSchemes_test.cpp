// Addresses from the site in every place that names a picture or a page, in the real layouts
// beside a loopback site: only http and https load. A data:, file:, qrc: or image: address
// (however it is spelt), another scheme, or one with no scheme loads and reads nothing: a row
// icon shows no picture, a detail or pan-and-zoom picture no image (its busy indicator turns, as
// with no status), a web page screen no page (a local page's script never runs). The photo
// rule's parts never change its scheme, nor the map page's query, and a redirect off the web
// is not followed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "cvl_settings.h"
#include "platform/ui/StageWebView.h"
#include "support/app/devSiteScreenTest.h"
#include "support/app/hostilePictures.h"
#include "support/app/hostileStageTest.h"
#include "support/app/requestLog.h"
#include "support/app/webViewRouting.h"
#include "valueObjects/CustomDatatype.h"
#include "valueObjects/CustomDatatype1.h"
#include "valueObjects/Event.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "valueObjects/Web_Cams.h"
#include "views/EventDisplay.h"
#include "views/classifiedDisplay.h"
#include "views/dealsDisplay.h"
#include "views/highwayconditions.h"
#include "views/listingDisplay.h"
#include "views/livecams.h"
#include "views/maplisting.h"
#include "views/resortcams.h"
#include "views/roadRows.h"
#include "views/viewWebsite.h"

namespace cvl::test {
namespace {

// The QML status is read by name as a plain int, so the two values compared with it are written
// out as numbers.
constexpr int imageReady = 1, imageError = 3;  // Image.Ready, Image.Error

const QString folderPath = QStringLiteral("/custom/domain_1/image_files/");
// Row icons and detail pictures get addresses that start with this text, while the loopback site
// serves them under folderPath, so the two must name the same folder.
const std::string folder = settings::imageFolderUrl();

// A page whose script retitles it, as a site would serve it and as a local file.
const QByteArray scriptPage =
    "<html><head><title>page</title></head><body><script>document.title = 'script ran';</script></body></html>";
// Must match the text that scriptPage and the javascript: address assign. The page starts out
// titled "page", so this title shows that the script ran and not merely that the page was fetched.
const QString scriptTitle = QStringLiteral("script ran");

// Local files that a loader given a file: address would read: a picture and the script page.
struct LocalFiles {
    LocalFiles() {
        write(picture, hugePng(8, 6));
        write(page, scriptPage);
    }
    // A missing or half-written file would let the refusal tests pass with nothing there to read,
    // so a failed open or a short write ends the whole run.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write a local file");
    }
    // Declared before the two paths because members are initialised in this order and both paths
    // are built from dir. Its destructor removes the directory with the files in it.
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("photo.png"));
    const QString page = dir.filePath(QStringLiteral("page.html"));
};

// One address to try; the name goes into the failure trace, where the text itself could be long or
// hold control characters.
struct Address {
    const char* name;
    QString text;
};

QString encoded(const QString& address) { return QString::fromLatin1(QUrl::toPercentEncoding(address)); }

// Spellings of a local file's address that a loader reads, or might once the blanks and
// control characters are stripped.
std::vector<Address> localSpellings(const QString& path) {
    const QString url = QUrl::fromLocalFile(path).toString();  // file:///...
    const QString rest = url.mid(4);                            // :///...
    return {
        {"file:", url},
        {"FILE:", "FILE" + rest},
        {"File:", "File" + rest},
        {"a local path", path},
        {"a blank before file:", " " + url},
        {"a tab inside file:", "fi\tle" + rest},
        {"a newline inside file:", "fi\nle" + rest},
        {"file: percent-encoded", "file%3A" + rest.mid(1)},
    };
}

// Picture addresses that are not http or https; each would show a picture if it were loaded.
std::vector<Address> nonWebPictures(const QString& localPicture) {
    // A complete 8 by 6 PNG inside the address, which needs no file or server to be shown.
    // data.mid(4) below keeps everything from the colon on, so DATA: differs in its letter case
    // alone.
    const QString data = "data:image/png;base64," + QString::fromLatin1(hugePng(8, 6).toBase64());
    const QString site = QString::fromStdString(folder);
    std::vector<Address> addresses = localSpellings(localPicture);
    // Several of these wrap or shorten the address of 1_photo_8.png, which the site does serve. If
    // one were unwrapped or completed into an http address, the picture would load and the test
    // would notice, where an unserved name would just fail.
    const std::vector<Address> others = {
        {"data:", data},
        {"DATA:", "DATA" + data.mid(4)},
        {"qrc:", "qrc:/src/assets/icons/rightarrow.gif"},
        {"an asset path", "assets/icons/rightarrow.gif"},
        {"image://rowphoto/ of file:", "image://rowphoto/" + encoded(QUrl::fromLocalFile(localPicture).toString())},
        {"image://rowphoto/ of data:", "image://rowphoto/" + encoded(data)},
        {"image://rowphoto/ of http:", "image://rowphoto/" + encoded(site + "1_photo_8.png")},
        {"ftp:", QStringLiteral("ftp://127.0.0.1:1/photo.png")},
        {"blob:", QStringLiteral("blob:http://127.0.0.1:8888/photo")},
        {"about:", QStringLiteral("about:blank")},
        {"javascript:", QStringLiteral("javascript:void(0)")},
        {"no scheme, a host", "//" + QUrl(site).authority() + folderPath + "1_photo_8.png"},
        {"http without a host", "http:" + folderPath + "1_photo_8.png"},
    };
    addresses.insert(addresses.end(), others.begin(), others.end());
    return addresses;
}

// Page addresses that are not http or https; each would run the script page if it were loaded.
std::vector<Address> nonWebPages(const QString& localPage) {
    // The local spellings are shared with the pictures, but here they point at the script page, so
    // a load that gets through changes the title as well as the url.
    std::vector<Address> addresses = localSpellings(localPage);
    const std::vector<Address> others = {
        {"data:", "data:text/html," + QString::fromLatin1(scriptPage)},
        {"data: in base 64", "data:text/html;base64," + QString::fromLatin1(scriptPage.toBase64())},
        {"javascript:", QStringLiteral("javascript:document.title='script ran'")},
        {"qrc:", QStringLiteral("qrc:/Cindervale/Views/viewWebsite.qml")},
        {"about:", QStringLiteral("about:blank")},
    };
    addresses.insert(addresses.end(), others.begin(), others.end());
    return addresses;
}

// Photo rule parts (prefix, type) holding other addresses: the photo's address stays in the
// site's image folder, where nothing is served for them (with thumb_id 9).
struct Parts {
    // The row tests expect a photo's file name to be prefix, "photo_", thumb_id, a dot and type,
    // so these two strings sit on either side of the fixed middle. Prefix "1_" with type "png" and
    // thumb_id 9 gives 1_photo_9.png.
    const char* name;
    std::string prefix;
    std::string type;
};

std::vector<Parts> hostileParts(const QString& localPicture) {
    const std::string file = QUrl::fromLocalFile(localPicture).toString().toStdString();
    const std::string data = "data:image/png;base64," + hugePng(8, 6).toBase64().toStdString();
    return {
        {"file: prefix", file + "#", "png"},
        {"FILE: prefix", "FILE" + file.substr(4) + "?", "png"},
        {"data: prefix", data + "#", "png"},
        {"qrc: prefix", "qrc:/src/assets/icons/rightarrow.gif#", "png"},
        {"image: prefix", "image://rowphoto/" + encoded(QString::fromStdString(file)).toStdString() + "#", "png"},
        {"another host in the prefix", "@127.0.0.1:1/", "png"},
        {"file: type", "1_", "png#" + file},
        {"data: type", "1_", "png?" + data},
    };
}

// A record of that type with these properties set by name.
template <class T>
RecordPtr record(std::initializer_list<std::pair<std::string_view, Value>> properties) {
    // T needs a default constructor and has to convert to RecordPtr. Properties that aren't listed
    // keep the values the constructor gave them.
    auto made = std::make_shared<T>();
    for (const auto& [name, value] : properties) {
        const int index = made->propertyIndex(name);
        // A misspelt name is reported instead of skipped, because a record without its address
        // would make a refusal test pass with nothing to refuse. The failure isn't fatal, so the
        // remaining properties are still written.
        if (index < 0) ADD_FAILURE() << "no property " << name;
        else made->writeProperty(static_cast<std::size_t>(index), value);
    }
    return made;
}

// The web view item's WebView.
QObject* webOf(const ui::StageWebView* view) {
    // Gives null for a null view, for a view without an item and for an item with no child of that
    // object name, so callers assert the result before reading from it.
    const QQuickItem* item = view ? view->item() : nullptr;
    return item ? item->findChild<QObject*>(QStringLiteral("webView")) : nullptr;
}

// For a while, the web view is never given a page, never loads and no script retitles it.
void expectNoPage(const ui::StageWebView* view) {
    // An ASSERT leaves this function alone, not the test that called it, which is why callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(view, nullptr);
    QObject* web = webOf(view);
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(view->url().isEmpty());
    QElapsedTimer timer;
    timer.start();
    // Looks about every 20 ms for 600 ms, because a page that began to load and was then dropped
    // would be missed by one look at the end.
    while (timer.elapsed() < 600) {
        EXPECT_TRUE(web->property("url").toUrl().isEmpty()) << web->property("url").toUrl().toString().toStdString();
        EXPECT_FALSE(web->property("loading").toBool());
        EXPECT_NE(pageTitle(view), scriptTitle);
        // Stops at the first failure; otherwise the same message could be repeated some thirty
        // times.
        if (testing::Test::HasFailure()) return;
        QTest::qWait(20);
    }
}

// The local files and the pages served are set up once for the suite, while the log, the image
// factory and the picture manager are new for each test. The tests pair a web address that must
// load with addresses that must not, so a refusal can't be mistaken for a stage that loads nothing
// at all.
class SiteAddressSchemes : public HostileStageTest {
protected:
    static void SetUpTestSuite() {
        // The base set-up goes first because the lines below already use hostile; the tear-down
        // runs in the opposite order.
        HostileStageTest::SetUpTestSuite();
        files = new LocalFiles;
        ASSERT_TRUE(files->dir.isValid());
        // Photo 7 is the one the tests expect to see. Photo 8 occurs just in the refused
        // addresses, so a request for it in the log means that one of those was turned into a web
        // address.
        for (const char* name : {"1_photo_7.png", "1_photo_8.png"})
            hostile->serve(folderPath + name, {.contentType = "image/png", .body = hugePng(8, 6)});
        hostile->serve(QStringLiteral("/page.html"), {.contentType = "text/html", .body = scriptPage});
    }
    static void TearDownTestSuite() {
        delete files;
        files = nullptr;
        HostileStageTest::TearDownTestSuite();
    }
    void SetUp() override {
        StageScreenTest::SetUp();
        navigator.registerScreen<resortcams>("resortcams");
        navigator.registerScreen<livecams>("livecams");
        navigator.registerScreen<listingDisplay>("listingDisplay");
        navigator.registerScreen<EventDisplay>("EventDisplay");
        navigator.registerScreen<dealsDisplay>("dealsDisplay");
        navigator.registerScreen<classifiedDisplay>("classifiedDisplay");
        navigator.registerScreen<viewWebsite>("viewWebsite");
        navigator.registerScreen<maplisting>("maplisting");
        navigator.registerScreen<highwayconditions>("highwayconditions");
        // The default manager is shared by all pictures, not held by one screen, so each test
        // points it at its own recorder before it pushes a screen.
        ui::Picture::setDefaultNetworkAccessManager(&pictures);
        // A fatal failure inside loadStage returns from loadStage only; the wrapper stops the test
        // here instead of letting it use a stage that didn't load.
        ASSERT_NO_FATAL_FAILURE(loadStage(&images));
    }

    // Deferred deletes are run before returning so that the screen just replaced is gone along
    // with its web view; shownWebView relies on there being one view left. A pointer from an
    // earlier push shouldn't be used after the next.
    ui::Screen* push(const char* screen, const Value& data = Value()) {
        navigator.pushView(screen, data);
        processDeferredDeletes();
        // May be null, so callers that use the screen assert it first.
        return navigator.activeView();
    }
    // The requests made since `from` requests had been.
    QList<QUrl> requestsSince(qsizetype from) const { return log.urls().mid(from); }
    // The web view of the web page screen shown now.
    ui::StageWebView* shownWebView() const {
        const QList<ui::StageWebView*> views = ui::StageWebView::attachedTo(stage.get());
        // Gives null for no view and also for two or more, so a leftover view from the previous
        // screen fails the caller's assertion and isn't checked by mistake.
        return views.size() == 1 ? views.first() : nullptr;
    }
    static QString sitePage() { return hostile->baseUrl().toString() + "/page.html"; }

    // Declared before images and pictures, which are both constructed with it; members are
    // initialised in the order they are declared.
    RequestLog log;
    RecordingFactory images{hostile->baseUrl(), log};
    RecordingManager pictures{hostile->baseUrl(), log};
    static inline LocalFiles* files = nullptr;
};

// Row 0 has a web picture and row 1 the address under test, both from the same reply. Waiting for
// row 0 to be ready proves that the list is drawing pictures before row 1 is judged.
TEST_F(SiteAddressSchemes, ACameraRowsThumbnailLoadsOnlyOverTheWeb) {
    const std::string photo = folder + "1_photo_7.png";
    const auto camera = [](const char* title, const std::string& thumb) {
        return gatewayObject({{"id", Value(1)}, {"thumb_url", Value(thumb)}, {"Title", Value(title)}});
    };
    for (const Address& a : nonWebPictures(files->picture)) {
        SCOPED_TRACE(a.name);
        const qsizetype before = log.urls().size();
        push("resortcams");
        // Earlier rounds of the loop have sent this call too, so the newest one is answered.
        transport->replyResult(requestsTo("WebCamsService.getAllWeb_Cams").back(),
                               gatewayList({camera("Harbour", photo), camera("Elsewhere", a.text.toStdString())}));
        QCoreApplication::processEvents();
        QQuickItem* list = item("resortList");
        QQuickItem* shown = findItem(findItem(list, "row0"), "rowIcon");
        QQuickItem* icon = findItem(findItem(list, "row1"), "rowIcon");
        ASSERT_TRUE(shown && icon);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown->property("status").toInt() == imageReady; }, 5000));
        QTest::qWait(100);  // far longer than a local picture takes
        // Any status but ready will do, since the test doesn't depend on whether an address is
        // dropped early or fails later.
        EXPECT_NE(icon->property("status").toInt(), imageReady);
        EXPECT_EQ(findItem(icon, "rowIconPicture")->property("implicitWidth").toReal(), 0);  // nothing drawn
        EXPECT_TRUE(shows(findItem(findItem(list, "row1"), "rowLabel")));
        // The list may be empty if row 0's picture came from a cache, which passes. What fails is
        // a request for anything other than that picture.
        for (const QUrl& url : requestsSince(before)) EXPECT_EQ(url.toString().toStdString(), photo);
    }
}

TEST_F(SiteAddressSchemes, ACameraPictureLoadsOnlyOverTheWebAndOtherwiseItsIndicatorTurns) {
    const auto camera = [](const QString& big) { return record<Web_Cams>({{"big_url", Value(big.toStdString())}}); };
    {
        // The same property first loads a web address with status 200, so the empty pictures below
        // come from the address and not from the screen. The inner block ends the pointer's scope
        // before the next push replaces the screen.
        const ui::Picture* picture = showPicture("livecams", camera(QString::fromStdString(folder) + "1_photo_7.png"), "camUrl");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->status(), 200);
        EXPECT_FALSE(picture->image().isNull());
    }
    for (const Address& a : nonWebPictures(files->picture)) {
        SCOPED_TRACE(a.name);
        const qsizetype before = log.urls().size();
        ui::Screen* screen = push("livecams", Value(camera(a.text)));
        ASSERT_NE(screen, nullptr);
        // If the property is missing or holds another type, value gives a null pointer, which the
        // assertion below catches.
        auto* picture = screen->property("camUrl").value<ui::Picture*>();
        auto* busy = screen->property("bi").value<ui::BusyIndicator*>();
        ASSERT_TRUE(picture && busy);
        // Checked straight after the push: a refused address must not even start a load, which a
        // check after the wait could miss.
        EXPECT_FALSE(picture->isLoading());
        QTest::qWait(100);
        // Status 0 means that no answer was recorded, unlike the 302 and 404 that other tests
        // expect once the site has been asked.
        EXPECT_EQ(picture->status(), 0);
        EXPECT_TRUE(picture->image().isNull());
        EXPECT_TRUE(busy->isVisible());
        // The message is evaluated only when the expectation fails, so first() isn't called on an
        // empty list.
        EXPECT_TRUE(requestsSince(before).isEmpty()) << requestsSince(before).first().toString().toStdString();
    }
}

// An http address the site redirects elsewhere: neither the network stack nor the web view
// follows it off the web.
TEST_F(SiteAddressSchemes, ARedirectOffTheWebReadsNothing) {
    const QString picture = QUrl::fromLocalFile(files->picture).toString();
    const QString page = QUrl::fromLocalFile(files->page).toString();
    const auto redirect = [](const QString& path, const QString& to) {
        // The Location header rides on the content type's line.
        hostile->serve(path, {.status = 302, .contentType = "text/plain\r\nLocation: " + to.toUtf8()});
    };
    // These names are used by no other test here, so a picture loaded earlier can't stand in for
    // the redirect's result.
    redirect(folderPath + "1_photo_20.png", picture);
    redirect(folderPath + "1_photo_21.png", "qrc:/src/assets/icons/rightarrow.gif");
    redirect(QStringLiteral("/moved.html"), page);
    // Over the web, a redirect is followed.
    redirect(folderPath + "1_photo_22.png", hostile->baseUrl().toString() + folderPath + "1_photo_7.png");
    redirect(QStringLiteral("/moved-on-the-web.html"), sitePage());

    // The redirect that stays on the web goes first and must end in the served picture, which
    // shows that redirects are followed at all before the other two are expected to stop.
    for (const char* photo : {"1_photo_22.png", "1_photo_20.png", "1_photo_21.png"}) {
        SCOPED_TRACE(photo);
        const bool onTheWeb = std::string_view(photo) == "1_photo_22.png";
        const std::string address = folder + photo;
        push("resortcams");
        transport->replyResult(requestsTo("WebCamsService.getAllWeb_Cams").back(),
                               gatewayList({gatewayObject({{"id", Value(1)}, {"thumb_url", Value(address)},
                                                           {"Title", Value("Harbour")}})}));
        QCoreApplication::processEvents();
        QQuickItem* icon = findItem(findItem(item("resortList"), "row0"), "rowIcon");
        ASSERT_NE(icon, nullptr);
        // The first address is http and is really requested, so a blocked redirect has to end as
        // an error and not merely stay unready.
        const int settled = onTheWeb ? imageReady : imageError;
        EXPECT_TRUE(QTest::qWaitFor([&] { return icon->property("status").toInt() == settled; }, 5000));

        const ui::Picture* shown =
            showPicture("livecams", record<Web_Cams>({{"big_url", Value(address)}}), "camUrl");
        ASSERT_NE(shown, nullptr);
        // A followed redirect reports the target's 200. A blocked one keeps the site's own 302 and
        // has no image.
        EXPECT_EQ(shown->status(), onTheWeb ? 200 : 302);
        EXPECT_EQ(shown->image().isNull(), !onTheWeb);
    }

    push("viewWebsite", Value(hostile->baseUrl().toString().toStdString() + "/moved-on-the-web.html"));
    EXPECT_TRUE(showsPage(shownWebView(), scriptTitle));
    push("viewWebsite", Value(hostile->baseUrl().toString().toStdString() + "/moved.html"));
    const ui::StageWebView* view = shownWebView();
    ASSERT_NE(view, nullptr);
    QObject* web = webOf(view);
    ASSERT_NE(web, nullptr);
    // Waits out the full second for a title that must not come, so success here is the wait
    // running out.
    EXPECT_FALSE(QTest::qWaitFor([&] { return pageTitle(view) == scriptTitle; }, 1000));
    // Which address the view is left with isn't fixed, just that it isn't a local one.
    EXPECT_NE(web->property("url").toUrl().scheme(), "file");
}

// Each round sends one set of parts through a listing row and four detail screens, then checks in
// the log that what was asked for lies in the site's image folder.
TEST_F(SiteAddressSchemes, ThePhotoRulesPartsKeepListingRowsAndDetailPicturesInTheSitesFolder) {
    const auto inFolder = [](const QUrl& url) {
        // Scheme, host with port, and path must all match. path() leaves out the query and
        // fragment, so an address carried there neither helps nor spoils the match.
        return url.scheme() == "http" && url.authority() == QUrl(QString::fromStdString(folder)).authority() &&
               url.path().startsWith(folderPath);
    };
    for (const Parts& p : hostileParts(files->picture)) {
        SCOPED_TRACE(p.name);
        const qsizetype before = log.urls().size();
        auto sub = std::make_shared<ListingCategory>();
        sub->id(21);
        push("listingResults", Value(sub));
        transport->replyResult(
            requestsTo("ListingService1.getListingByID").back(),
            gatewayList({gatewayObject({{"title", Value("Birch Cafe")}, {"prefix", Value("1_")},
                                        {"thumb_id", Value(7)}, {"type", Value("png")}}),
                         gatewayObject({{"title", Value("Elsewhere")}, {"prefix", Value(p.prefix)},
                                        {"thumb_id", Value(9)}, {"type", Value(p.type)}})}));
        QCoreApplication::processEvents();
        QQuickItem* shown = findItem(findItem(item("list"), "row0"), "rowIcon");
        QQuickItem* icon = findItem(findItem(item("list"), "row1"), "rowIcon");
        ASSERT_TRUE(shown && icon);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown->property("status").toInt() == imageReady; }, 5000));
        // Nothing is served for thumb_id 9, so the row must reach an error; a picture here would
        // have come from somewhere else.
        EXPECT_TRUE(QTest::qWaitFor([&] { return icon->property("status").toInt() == imageError; }, 5000));

        // The list is a named variable because its array lives as long as the variable does, so
        // the same parts can fill all four records.
        const std::initializer_list<std::pair<std::string_view, Value>> parts = {
            {"prefix", Value(p.prefix)}, {"thumb_id", Value(9)}, {"type", Value(p.type)}};
        const std::pair<const char*, RecordPtr> details[] = {
            {"listingDisplay", record<LesitingReturn>(parts)},
            {"EventDisplay", record<Event>(parts)},
            {"dealsDisplay", record<CustomDatatype>(parts)},
            {"classifiedDisplay", record<CustomDatatype1>(parts)},
        };
        for (const auto& [screen, detail] : details) {
            SCOPED_TRACE(screen);
            const ui::Picture* picture = showPicture(screen, detail, "imgBox");  // the status hides the indicator
            ASSERT_NE(picture, nullptr);
            // 404 proves that the site was asked and had no such file, which an address refused
            // beforehand would not show.
            EXPECT_EQ(picture->status(), 404);
            EXPECT_TRUE(picture->image().isNull());
        }
        const QList<QUrl> asked = requestsSince(before);
        EXPECT_GE(asked.size(), 5);  // the listing's photo and the four pictures (the shown photo may be cached)
        for (const QUrl& url : asked) EXPECT_TRUE(inFolder(url)) << url.toString().toStdString();
    }
}

TEST_F(SiteAddressSchemes, AWebsiteLoadsOnlyOverTheWeb) {
    push("viewWebsite", Value(sitePage().toStdString()));
    EXPECT_TRUE(showsPage(shownWebView(), scriptTitle));  // the page's script runs when it loads

    for (const Address& a : nonWebPages(files->page)) {
        SCOPED_TRACE(a.name);
        push("viewWebsite", Value(a.text.toStdString()));
        ASSERT_NO_FATAL_FAILURE(expectNoPage(shownWebView()));
    }
}

// Follows the route a user takes: the record's url goes through the detail screen's button to the
// web page screen, so the check covers the hand-over between the two.
TEST_F(SiteAddressSchemes, TheWebsiteActionsOfTheDetailScreensOpenNoLocalPage) {
    const std::string page = QUrl::fromLocalFile(files->page).toString().toStdString();
    const std::initializer_list<std::pair<std::string_view, Value>> fields = {{"url", Value(page)}};
    const std::pair<const char*, RecordPtr> details[] = {
        {"listingDisplay", record<LesitingReturn>(fields)},
        {"EventDisplay", record<Event>(fields)},
        {"dealsDisplay", record<CustomDatatype>(fields)},
    };
    for (const auto& [screen, detail] : details) {
        SCOPED_TRACE(screen);
        push(screen, Value(detail));
        QQuickItem* button = item("websiteButton");
        ASSERT_NE(button, nullptr);
        tap(stage->window(), button);
        processDeferredDeletes();
        // The button still opens the web page screen; it is the view inside it that must stay
        // without a page.
        ASSERT_EQ(navigator.activeViewName(), "viewWebsite");
        ASSERT_NO_FATAL_FAILURE(expectNoPage(shownWebView()));
    }
}

// The address texts look like file:, data: and qrc: pages, yet the map page must open over http
// and carry them as mere text.
TEST_F(SiteAddressSchemes, TheMapPageTakesAnyAddressTextAsItsQueryOnly) {
    const QString page = QUrl::fromLocalFile(files->page).toString();
    const std::pair<const char*, RecordPtr> details[] = {
        {"listingDisplay", record<LesitingReturn>({{"address", Value(page.toStdString())}, {"zip_code", Value("56471")}})},
        {"EventDisplay", record<Event>({{"address", Value("data:text/html,<script>document.title='script ran'</script>")},
                                        {"zip_code", Value("56471")}})},
        {"classifiedDisplay", record<CustomDatatype1>({{"address", Value("qrc:/Cindervale/Views/maplisting.qml")},
                                                       {"zip_code", Value("56471")}})},
    };
    for (const auto& [screen, detail] : details) {
        SCOPED_TRACE(screen);
        ui::Screen* shown = push(screen, Value(detail));
        ASSERT_NE(shown, nullptr);
        // The handler is called by name and the result is false if the screen has no such method,
        // so a renamed handler fails here.
        ASSERT_TRUE(QMetaObject::invokeMethod(shown, "list1_clickHandler"));
        processDeferredDeletes();
        ASSERT_EQ(navigator.activeViewName(), "maplisting");
        const ui::StageWebView* view = shownWebView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->url().scheme(), "http");
        // The cast is relied on because the active screen's name was asserted above.
        const QString address = qobject_cast<maplisting*>(navigator.activeView())->city();
        // The title must contain the whole address text, which shows that it arrived as data. Had
        // the data: address been opened as a page, the title would be "script ran".
        EXPECT_TRUE(showsPage(view, address + " - Map")) << pageTitle(view).toStdString();
    }
}

TEST_F(SiteAddressSchemes, AHighwaysConditionsPageLoadsOnlyOverTheWeb) {
    // The page address is the last of the four arguments; the others stay the same in each round.
    const auto road = [](const QString& page) {
        return Value(RecordPtr(std::make_shared<HighwayItem>("Highway 34", "assets/highways/highway-34.png",
                                                             "South shore", page.toStdString())));
    };
    // A road whose page is on the site must load first, so the empty views below can't be put down
    // to the screen itself.
    push("highwayconditions", road(sitePage()));
    EXPECT_TRUE(showsPage(shownWebView(), scriptTitle));

    for (const Address& a : nonWebPages(files->page)) {
        SCOPED_TRACE(a.name);
        push("highwayconditions", road(a.text));
        ASSERT_NO_FATAL_FAILURE(expectNoPage(shownWebView()));
    }
}

}  // namespace
}  // namespace cvl::test
