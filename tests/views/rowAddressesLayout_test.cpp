// Picture addresses in the real layouts, against a loopback site that serves each picture at
// its whole path only: a camera row's long thumbnail address is fetched whole, a listing whose
// photo address would be over the bound shows no photo and sends no request, and a detail or
// pan and zoom picture over the bound is not loaded while one at the bound is.
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "cvl_settings.h"
#include "support/app/devSiteScreenTest.h"
#include "support/app/siteRouting.h"
#include "support/app/hostileStageTest.h"
#include "support/app/requestLog.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "valueObjects/Web_Cams.h"
#include "views/listingDisplay.h"
#include "views/livecams.h"
#include "views/resortcams.h"

namespace cvl::test {
namespace {

using ui::maximumAddressLength;

const std::string folder = settings::imageFolderUrl();
constexpr int imageReady = 1;  // Image.Ready

// An address of exactly `length` bytes in the image folder, ending in `tail`.
std::string addressOfLength(std::size_t length, std::string_view tail = ".png") {
    // Fills the gap between folder and tail with p: were the folder 40 bytes, 100 would give 100 -
    // 40 - 4 = 56 of them. A length below folder plus tail would wrap, being unsigned, so keep it
    // above.
    return folder + std::string(length - folder.size() - tail.size(), 'p') + std::string(tail);
}

QString pathOf(const std::string& address) { return QUrl(QString::fromStdString(address)).path(); }

class RowAddressesLayout : public HostileStageTest {
protected:
    void SetUp() override {
        // Runs StageScreenTest's set-up directly and not through HostileStageTest; the stage is
        // loaded at the end with this fixture's own image factory.
        StageScreenTest::SetUp();
        navigator.registerScreen<resortcams>("resortcams");
        navigator.registerScreen<listingDisplay>("listingDisplay");
        navigator.registerScreen<livecams>("livecams");
        // List icons load through images, handed to loadStage, and ui::Picture objects through
        // this default manager. Both are set before a test pushes its screens, so that the
        // requests those screens make reach the log.
        ui::Picture::setDefaultNetworkAccessManager(&pictures);
        // The macro is needed because a fatal failure inside a helper leaves only the helper.
        ASSERT_NO_FATAL_FAILURE(loadStage(&images));
    }
    // Serves a small picture at the address's path, and nowhere else.
    static void serve(const std::string& address) {
        hostile->serve(pathOf(address), {.contentType = "image/png", .body = hugePng(8, 6)});
    }
    bool requested(const std::string& address) const {
        for (const QUrl& url : log.urls())
            if (url.toString().toStdString() == address) return true;
        return false;
    }

    // Declared before the two members that take a reference to it: members are built in this order
    // and destroyed in reverse, so the log outlives both. Sharing one log makes the request counts
    // cover list icons and detail pictures together.
    RequestLog log;
    RecordingFactory images{hostile->baseUrl(), log};
    RecordingManager pictures{hostile->baseUrl(), log};
};

TEST_F(RowAddressesLayout, ACameraRowsThumbnailAddressIsFetchedWhole) {
    // A cut at 256 would leave the first two lengths whole and show at 257 and 400. The site
    // serves the whole path only, so a shortened address would also get no picture.
    for (const std::size_t length : {100, 256, 257, 400}) {
        SCOPED_TRACE(length);
        const std::string address = addressOfLength(length);
        serve(address);
        navigator.pushView("resortcams");
        processDeferredDeletes();
        const auto calls = requestsTo("WebCamsService.getAllWeb_Cams");
        ASSERT_FALSE(calls.empty());
        // Each round pushes a new resortcams screen, so earlier calls may be in the list; the last
        // belongs to the screen now showing.
        transport->replyResult(calls.back(), gatewayList({gatewayObject({{"id", Value(1)},
                                                                         {"thumb_url", Value(address)},
                                                                         {"Title", Value("Harbour Marina")}})}));
        QCoreApplication::processEvents();
        QQuickItem* row = findItem(item("resortList"), "row0");
        ASSERT_NE(row, nullptr);
        QQuickItem* icon = findItem(row, "rowIcon");
        EXPECT_EQ(icon->property("source").toUrl().toString().toStdString(), address);
        EXPECT_TRUE(QTest::qWaitFor([&] { return icon->property("status").toInt() == imageReady; }, 5000));
        // The lengths differ, so an entry from an earlier round cannot satisfy this.
        EXPECT_TRUE(requested(address));
    }
}

TEST_F(RowAddressesLayout, AListingWhosePhotoAddressIsOverTheBoundShowsNoPhotoAndSendsNoRequest) {
    const std::string ordinary = folder + "1_photo_7.png";
    serve(ordinary);
    const std::string huge(7'000'000, 'p');  // under the reply cap
    auto sub = std::make_shared<ListingCategory>();
    sub->id(21);
    navigator.pushView("listingResults", Value(sub));
    // Three rows: far over, one over, and an ordinary one. The middle prefix takes off 10 while
    // photo_7.png adds 11 bytes, so its address has maximumAddressLength + 1.
    transport->replyResult(
        onlyRequestTo("ListingService1.getListingByID"),
        gatewayList({gatewayObject({{"title", Value("Huge")}, {"prefix", Value(huge)}, {"thumb_id", Value(7)},
                                    {"type", Value("png")}}),
                     gatewayObject({{"title", Value("Just over")},
                                    {"prefix", Value(std::string(maximumAddressLength - folder.size() - 10, 'p'))},
                                    {"thumb_id", Value(7)}, {"type", Value("png")}}),
                     gatewayObject({{"title", Value("Birch Cafe")}, {"prefix", Value("1_")}, {"thumb_id", Value(7)},
                                    {"type", Value("png")}})}));
    QCoreApplication::processEvents();
    QQuickItem* list = item("list");
    ASSERT_NE(list, nullptr);
    QQuickItem* shown = findItem(findItem(list, "row2"), "rowIcon");
    ASSERT_NE(shown, nullptr);
    // The row that does load is waited for first, which gives the other two time to send a request
    // if they were going to.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->property("status").toInt() == imageReady; }, 5000));
    for (const char* name : {"row0", "row1"}) {
        SCOPED_TRACE(name);
        QQuickItem* row = findItem(list, name);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(shows(row));  // the row shows all the same
        QQuickItem* icon = findItem(row, "rowIcon");
        EXPECT_TRUE(icon->property("source").toUrl().isEmpty());
        EXPECT_NE(icon->property("status").toInt(), imageReady);
    }
    EXPECT_EQ(findItem(findItem(list, "row0"), "rowLabel")->property("text").toString(), "Huge");
    // Only the ordinary photo was asked for.
    const QList<QUrl> urls = log.urls();
    // An empty log would let the loop pass without checking anything.
    ASSERT_FALSE(urls.isEmpty());
    for (const QUrl& url : urls) EXPECT_EQ(url.toString().toStdString(), ordinary);
}

TEST_F(RowAddressesLayout, ADetailOrPanAndZoomPictureLoadsAtTheBoundAndNotBeyondIt) {
    // The prefix fills what the folder and the 11 bytes of photo_7.png leave, so the address made
    // from the record has exactly the asked length.
    const auto listing = [](std::size_t length) {
        auto record = std::make_shared<LesitingReturn>();
        record->prefix(std::string(length - folder.size() - std::string_view("photo_7.png").size(), 'p'));
        record->thumb_id(7);
        record->type("png");
        return RecordPtr(record);
    };
    const auto camera = [](std::size_t length) {
        auto record = std::make_shared<Web_Cams>();
        record->big_url(addressOfLength(length));
        return RecordPtr(record);
    };
    struct Case {
        const char* screen;
        const char* pictureName;
        std::function<RecordPtr(std::size_t)> record;
        std::string address;  // at the bound
    };
    // The listing address is put together by hand, with photo_7.png counted as 11, and so checks
    // the one the screen makes from the record's fields.
    const Case cases[] = {
        {"listingDisplay", "imgBox", listing,
         folder + std::string(maximumAddressLength - folder.size() - 11, 'p') + "photo_7.png"},
        {"livecams", "camUrl", camera, addressOfLength(maximumAddressLength)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_EQ(c.address.size(), maximumAddressLength);
        serve(c.address);
        for (const std::size_t length : {maximumAddressLength, maximumAddressLength + 1, std::size_t(7'000'000)}) {
            SCOPED_TRACE(length);
            // The log runs through the whole test, so only the growth since here counts.
            const qsizetype before = log.urls().size();
            navigator.pushView(c.screen, Value(c.record(length)));
            processDeferredDeletes();
            ui::Screen* screen = navigator.activeView();
            ASSERT_NE(screen, nullptr);
            auto* picture = screen->property(c.pictureName).value<ui::Picture*>();
            auto* busy = screen->property("bi").value<ui::BusyIndicator*>();
            // Both are read by property name, and value gives null if the name or type does not
            // match.
            ASSERT_TRUE(picture && busy);
            if (length == maximumAddressLength) {
                EXPECT_EQ(picture->source().toString().toStdString(), c.address);
                // Status stays 0 until an answer is in; 200 is then the HTTP code.
                ASSERT_TRUE(QTest::qWaitFor([&] { return picture->status() != 0; }, 5000));
                EXPECT_EQ(picture->status(), 200);
                EXPECT_FALSE(picture->image().isNull());
                EXPECT_FALSE(busy->isVisible());
                EXPECT_EQ(log.urls().size(), before + 1);
                EXPECT_TRUE(requested(c.address));
            } else {
                // Not loaded, as a picture with no source: no request, no status, the indicator turns.
                EXPECT_TRUE(picture->source().isEmpty());
                EXPECT_FALSE(picture->isLoading());
                // There is no event to wait for when nothing is sent, so a fixed pause gives a
                // late request the chance to show.
                QTest::qWait(200);
                EXPECT_EQ(picture->status(), 0);
                EXPECT_TRUE(picture->image().isNull());
                EXPECT_TRUE(busy->isVisible());
                EXPECT_EQ(log.urls().size(), before);
            }
        }
    }
}

}  // namespace
}  // namespace cvl::test
