// Small pictures from a hostile site whose headers promise a huge size, in the real layouts:
// listing rows, camera rows, a listing's detail picture and a camera's pan-and-zoom picture.
// Each is refused (a row icon that failed to load; a picture with no image whose status hides
// the busy indicator as before) or decoded within its bound; and with the app's decoding held
// up, Qt's own pool stays idle and a frame is drawn at once. A picture that is long to read is
// given up when its screen is left or its engine goes, and nothing waits for it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/ui/PictureDecoding.h"
#include "platform/ui/RowPhotos.h"
#include "platform/ui/WorkerPool.h"
#include "support/app/devSiteScreenTest.h"
#include "support/app/heldBudget.h"
#include "support/app/hostilePictures.h"
#include "support/app/hostileStageTest.h"
#include "support/app/siteRouting.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "valueObjects/Web_Cams.h"
#include "views/listingDisplay.h"
#include "views/livecams.h"
#include "views/resortcams.h"

namespace cvl::test {
namespace {

struct HostilePicture {
    const char* name;
    QByteArray bytes;
    bool refused;
};

const std::vector<HostilePicture>& hostilePictures() {
    static const std::vector<HostilePicture> pictures = {
        {"GIF", hugeGif(5700, 5700), true},
        {"RLE BMP", hugeRleBmp(5700, 5700), true},
        {"PBM", hugePbm(5700, 5700), true},
        {"PGM", hugePgm(5700, 5700), true},
        {"1-bit PNG", hugeMonoPng(5700, 5700), true},
        {"grey PNG", hugeGreyPng(5700, 5700), true},
        {"progressive JPEG", hugeJpeg(8000, 8000, true), true},
        {"baseline JPEG", hugeJpeg(8000, 8000, false), false},  // read at 1/8 or more
        {"small GIF", hugeGif(600, 400), false},
    };
    return pictures;
}

// Pictures within their charge that are long to read: every byte of every row to unfilter, or
// pixel data that inflates to 432 MB.
struct LongPicture {
    const char* name;
    QByteArray bytes;
};
const std::vector<LongPicture>& longPictures() {
    static const std::vector<LongPicture> pictures = {
        {"noisy rows", slowPng(8000, 8000)},
        {"one-colour rows", hugeRgbPng(12000, 12000)},
    };
    return pictures;
}
// The k-th long picture as the i-th photo.
int longPhoto(std::size_t k, int i) { return int(600 + 100 * k) + i; }

QString photoPath(std::size_t i) { return QStringLiteral("/custom/domain_1/image_files/1_photo_%1.jpg").arg(100 + i); }

constexpr int imageReady = 1, imageError = 3;  // Image.Ready, Image.Error

class HostilePictures : public HostileStageTest {
protected:
    static void SetUpTestSuite() {
        HostileStageTest::SetUpTestSuite();
        for (std::size_t i = 0; i < hostilePictures().size(); ++i)
            hostile->serve(photoPath(i), {.contentType = "image/jpeg", .body = hostilePictures()[i].bytes});
        for (int i = 0; i < 30; ++i)
            hostile->serve(QStringLiteral("/custom/domain_1/image_files/1_photo_%1.jpg").arg(500 + i),
                           {.contentType = "image/jpeg", .body = hugeJpeg(640, 480, false)});
        for (std::size_t k = 0; k < longPictures().size(); ++k)
            for (int i = 0; i < 30; ++i)
                hostile->serve(QStringLiteral("/custom/domain_1/image_files/1_photo_%1.jpg").arg(longPhoto(k, i)),
                               {.contentType = "image/png", .body = longPictures()[k].bytes});
    }
    void SetUp() override {
        StageScreenTest::SetUp();
        ui::Picture::setDefaultNetworkAccessManager(&pictures);
        navigator.registerScreen<listingDisplay>("listingDisplay");
        navigator.registerScreen<livecams>("livecams");
        navigator.registerScreen<resortcams>("resortcams");
        loadStage(&images);
    }
    void TearDown() override {
        ui::Picture::setDefaultNetworkAccessManager(nullptr);
        StageScreenTest::TearDown();
    }
    static Value listing(int photo) {
        return gatewayObject({{"title", Value("Listing " + std::to_string(photo))},
                              {"prefix", Value("1_")},
                              {"thumb_id", Value(photo)},
                              {"type", Value("jpg")}});
    }
    void openListings(std::vector<Value> listings) {
        auto sub = std::make_shared<ListingCategory>();
        sub->id(21);
        navigator.pushView("listingResults", Value(sub));
        transport->replyResult(requestsTo("ListingService1.getListingByID").back(), gatewayList(std::move(listings)));
        QCoreApplication::processEvents();
    }
    void openCameras(std::vector<Value> cameras) {
        navigator.pushView("resortcams");
        transport->replyResult(requestsTo("WebCamsService.getAllWeb_Cams").back(), gatewayList(std::move(cameras)));
        QCoreApplication::processEvents();
    }
    // The first row's icon, once it has loaded or failed.
    QQuickItem* settledIcon(const char* list) {
        QQuickItem* row = findItem(item(list), "row0");
        QQuickItem* icon = row ? findItem(row, "rowIcon") : nullptr;
        if (!icon) return nullptr;
        if (!QTest::qWaitFor([&] { 
                const int status = icon->property("status").toInt();
                return status == imageReady || status == imageError;
            }, 10000)) return nullptr;
        return icon;
    }
    void leave() {
        navigator.popView();
        processDeferredDeletes();
    }

    RoutingNetworkAccessManagerFactory images{hostile->baseUrl()};
    RoutingNetworkAccessManager pictures{hostile->baseUrl()};
};

TEST_F(HostilePictures, RowPhotosAreRefusedOrDecodedAtTheirDrawnSize) {
    const std::string folder = imageFolder;
    for (std::size_t i = 0; i < hostilePictures().size(); ++i) {
        const HostilePicture& p = hostilePictures()[i];
        SCOPED_TRACE(p.name);
        const int photo = int(100 + i);
        struct Layout {
            const char* name;
            const char* list;
        };
        for (const Layout layout : {Layout{"listing rows", "list"}, Layout{"camera rows", "resortList"}}) {
            SCOPED_TRACE(layout.name);
            std::vector<Value> rows;
            for (int r = 0; r < 30; ++r) {
                if (layout.list == std::string("list")) {
                    rows.push_back(listing(photo));
                } else {
                    const std::string url = folder + "1_photo_" + std::to_string(photo) + ".jpg";
                    rows.push_back(gatewayObject({{"id", Value(r)}, {"thumb_url", Value(url)}, {"big_url", Value(url)},
                                                  {"Title", Value("Camera")}, {"sub_title", Value("Shore")}}));
                }
            }
            if (layout.list == std::string("list"))
                openListings(std::move(rows));
            else
                openCameras(std::move(rows));
            QQuickItem* icon = settledIcon(layout.list);
            ASSERT_NE(icon, nullptr);
            QQuickItem* picture = findItem(icon, "rowIconPicture");
            ASSERT_NE(picture, nullptr);
            if (p.refused) {
                EXPECT_EQ(icon->property("status").toInt(), imageError);
                EXPECT_EQ(picture->property("implicitWidth").toReal(), 0);
            } else {
                EXPECT_EQ(icon->property("status").toInt(), imageReady);
                const qreal ratio = stage->window()->devicePixelRatio();
                EXPECT_GT(picture->property("implicitHeight").toReal(), 0);
                EXPECT_LE(picture->property("implicitHeight").toReal(), std::ceil(icon->height() * ratio));
                EXPECT_LE(picture->property("implicitWidth").toReal(), std::ceil(2 * icon->height() * ratio));
            }
            leave();
        }
    }
    EXPECT_LE(ui::pictureDecoding::budget().peak(), ui::pictureDecoding::budgetBytes);
}

TEST_F(HostilePictures, DetailAndPanAndZoomPicturesAreRefusedOrDecodedBoundedAndTheirStatusHidesTheIndicator) {
    for (std::size_t i = 0; i < hostilePictures().size(); ++i) {
        const HostilePicture& p = hostilePictures()[i];
        SCOPED_TRACE(p.name);
        auto detail = std::make_shared<LesitingReturn>();
        detail->prefix("1_");
        detail->thumb_id(int(100 + i));
        detail->type("jpg");
        auto camera = std::make_shared<Web_Cams>();
        camera->big_url(imageFolder + "1_photo_" + std::to_string(100 + i) + ".jpg");
        struct Case {
            const char* screen;
            RecordPtr record;
            const char* pictureName;
            QSize maximum;
        };
        const Case cases[] = {
            {"listingDisplay", detail, "imgBox", ui::Picture::screenMaximumSize()},
            {"livecams", camera, "camUrl", ui::Picture::zoomMaximumSize()},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.screen);
            ui::Picture* picture = showPicture(c.screen, c.record, c.pictureName);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->status(), 200);
            QQuickItem* view = item(c.pictureName);
            ASSERT_NE(view, nullptr);
            if (p.refused) {
                EXPECT_TRUE(picture->image().isNull());
                EXPECT_EQ(view->implicitWidth(), 0);
            } else {
                EXPECT_FALSE(picture->image().isNull());
                EXPECT_LE(picture->image().width(), c.maximum.width());
                EXPECT_LE(picture->image().height(), c.maximum.height());
                EXPECT_EQ(view->implicitWidth(), picture->image().width());
            }
            leave();
        }
    }
    EXPECT_LE(ui::pictureDecoding::budget().peak(), ui::pictureDecoding::budgetBytes);
}

TEST_F(HostilePictures, WhileTheAppsDecodingWaitsQtsPoolIsIdleAndAFrameIsDrawnAtOnce) {
    // The whole budget held: every photo's decode waits for room on the app's worker threads.
    ui::DecodeBudget& budget = ui::pictureDecoding::budget();
    ASSERT_TRUE(budget.reserve(budget.total()));
    bool released = false;
    const auto release = [&] {
        if (!released) budget.release(budget.total());
        released = true;
    };
    QTimer safety;  // should the frame wait for the decodes, they get room after a while
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, release);
    safety.start(8000);

    std::vector<Value> rows;
    for (int r = 0; r < 30; ++r) rows.push_back(listing(500 + r));
    openListings(std::move(rows));
    // Row photos decode on their provider's own pool, which ends with the engine.
    auto* provider = static_cast<ui::RowPhotoProvider*>(
        stage->engine()->imageProvider(QString::fromLatin1(ui::RowPhotoProvider::id)));
    ASSERT_NE(provider, nullptr);
    QThreadPool* workers = provider->decoders();
    const int waiting = std::min(8, workers->maxThreadCount());
    ASSERT_TRUE(QTest::qWaitFor([&] { return workers->activeThreadCount() >= waiting; }, 10000));
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);

    QElapsedTimer timer;
    timer.start();
    auto detail = std::make_shared<LesitingReturn>();
    detail->prefix("1_");
    detail->thumb_id(500);
    detail->type("jpg");
    navigator.pushView("listingDisplay", Value(detail));
    const QImage frame = stage->window()->grabWindow();
    const qint64 took = timer.elapsed();
    EXPECT_FALSE(frame.isNull());
    EXPECT_LT(took, 2000);  // far below the decodes' wait for room
    EXPECT_TRUE(safety.isActive());  // drawn before the decodes had room
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    release();

    // Given room, the detail picture is decoded.
    auto* picture = navigator.activeView()->property("imgBox").value<ui::Picture*>();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->status() != 0; }, 10000));
    EXPECT_EQ(picture->image().size(), QSize(640, 480));
    EXPECT_TRUE(QTest::qWaitFor([&] { return budget.held() == 0; }, 5000));
}

TEST_F(HostilePictures, ALongDecodeIsGivenUpWhenItsScreenIsLeftAndWhenItsEngineGoes) {
    ui::DecodeBudget& budget = ui::pictureDecoding::budget();
    for (std::size_t k = 0; k < longPictures().size(); ++k) {
        SCOPED_TRACE(longPictures()[k].name);
        // What giving up spares: one decode of the picture here.
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(ui::Picture::decode(longPictures()[k].bytes, ui::Picture::screenMaximumSize()).isNull());
        const qint64 decodeMs = timer.elapsed();
        ASSERT_GE(decodeMs, 5 * givenUpWaitMs) << "too quick to tell whether it is given up";

        navigator.clear();
        processDeferredDeletes();
        if (!stage) loadStage(&images);
        // Left for a list screen, which shows no picture until its list comes.
        navigator.pushView("listingCategories");
        auto detail = std::make_shared<LesitingReturn>();
        detail->prefix("1_");
        detail->thumb_id(longPhoto(k, 0));
        detail->type("jpg");
        auto camera = std::make_shared<Web_Cams>();
        camera->big_url(imageFolder + "1_photo_" + std::to_string(longPhoto(k, 0)) + ".jpg");
        struct Case {
            const char* screen;
            RecordPtr record;
            bool reading;  // left once its decode reads, or as soon as it is under way
        };
        const Case cases[] = {{"listingDisplay", detail, false}, {"listingDisplay", detail, true},
                              {"livecams", camera, false}, {"livecams", camera, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.screen << (c.reading ? ", reading" : ", under way"));
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return ui::workerPool()->activeThreadCount() == 0 && budget.held() == 0; }, 5000));
            navigator.pushView(c.screen, Value(c.record));
            processDeferredDeletes();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return c.reading ? budget.held() > 0 : ui::workerPool()->activeThreadCount() > 0; }, 10000));

            timer.restart();
            leave();
            const qint64 leftMs = timer.elapsed();
            // As the app's end does: it waits for the app's workers, and so for the decode to stop.
            QElapsedTimer quit;
            quit.start();
            ui::workerPool()->waitForDone();
            const qint64 quitMs = quit.elapsed(), stoppedMs = timer.elapsed();
            EXPECT_LE(leftMs, givenUpWaitMs);
            EXPECT_LE(quitMs, givenUpWaitMs);
            EXPECT_LE(stoppedMs, givenUpWaitMs) << "of " << decodeMs << " ms";
            EXPECT_EQ(budget.held(), 0);
        }

        // A list of them: the rows shown take theirs, the others are fetched ahead.
        std::vector<Value> rows;
        for (int r = 0; r < 30; ++r) rows.push_back(listing(longPhoto(k, r)));
        openListings(std::move(rows));
        auto* provider = static_cast<ui::RowPhotoProvider*>(
            stage->engine()->imageProvider(QString::fromLatin1(ui::RowPhotoProvider::id)));
        ASSERT_NE(provider, nullptr);
        const int reading = std::min(4, provider->decoders()->maxThreadCount());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return provider->decoders()->activeThreadCount() >= reading && budget.held() > 0; }, 10000));
        leave();
        timer.restart();
        stage.reset();
        const qint64 goneMs = timer.elapsed();
        EXPECT_LE(goneMs, givenUpWaitMs);
        EXPECT_EQ(budget.held(), 0);
        EXPECT_EQ(ui::RowPhotoProvider::liveLoads(), 0);
    }
}

}  // namespace
}  // namespace cvl::test
