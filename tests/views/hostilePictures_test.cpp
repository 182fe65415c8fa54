// Pictures from a hostile site in the real layouts: listing rows, camera rows, a listing's
// detail picture and a camera's pan-and-zoom picture. Headers that promise a huge size, scan
// layouts, depths, interlacing and containers that make a reader hold more than their pixels,
// metadata and pixel data that cost more to read than the size needs. Each is refused (a row
// icon that failed to load; a picture with no image whose status hides the busy indicator as
// before) or decoded within its bound and keeping no text, within a few seconds; and with the
// app's decoding held up, Qt's own pool stays idle and a frame is drawn at once. A picture that
// is long to read is given up when its screen is left or its engine goes, and nothing waits for
// it.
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
#include "support/app/heapPeak.h"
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
    const char* name;  // also the test's name
    QByteArray bytes;
    bool refused;
    QSize size = {};  // its own size, when it is decoded
    bool eitherWay = false;  // refused or decoded, so long as it is within the bounds
};

const std::vector<HostilePicture>& hostilePictures() {
    static const std::vector<HostilePicture> pictures = {
        {"GIF", hugeGif(5700, 5700), true},
        {"RleBmp", hugeRleBmp(5700, 5700), true},
        {"Pbm", hugePbm(5700, 5700), true},
        {"Pgm", hugePgm(5700, 5700), true},
        {"MonoPng", hugeMonoPng(5700, 5700), true},
        {"GreyPng", hugeGreyPng(5700, 5700), true},
        {"ProgressiveJpeg", hugeJpeg(8000, 8000, true), true},
        {"BaselineJpeg", hugeJpeg(8000, 8000, false), false, {8000, 8000}},  // read at 1/8 or more
        {"SmallGif", hugeGif(600, 400), false, {600, 400}},
        // Sequential JPEGs whose first scan lacks a component: libjpeg keeps every coefficient.
        {"MultiScanJpegFirstScanOneOfThree", multiScanJpeg(8000, 8000, 3, 1), true},
        {"MultiScanJpegFirstScanTwoOfThree", multiScanJpeg(8000, 8000, 3, 2), true},
        {"MultiScanJpegSubsampledFirstScanOne", multiScanJpeg(8000, 8000, 3, 1, false, {{2, 2}}), true},
        {"MultiScanJpegFourComponentsFirstScanThree", multiScanJpeg(8000, 8000, 4, 3), true},
        {"MultiScanArithmeticJpeg", multiScanJpeg(8000, 8000, 3, 1, true), true},
        // One scan of every component: read band by band, at 1/8 or more.
        {"ArithmeticBaselineJpeg", multiScanJpeg(8000, 8000, 3, 3, true), false, {8000, 8000}},
        {"BaselineJpegSampled3x2", multiScanJpeg(8000, 8000, 3, 3, false, {{3, 2}}), false, {8000, 8000}},
        // A progressive frame behind FF 00, a baseline frame header inside APP1.
        {"MarkerTrickJpeg", markerTrickJpeg(MarkerTrick::StuffedZero), true},
        {"MarkerTrickJpegFillBytes", markerTrickJpeg(MarkerTrick::FillBytes), true},
        {"MarkerTrickJpegGarbageBytes", markerTrickJpeg(MarkerTrick::GarbageBytes), true},
        {"Rgba16Png", pngOf(3500, 3500, 16, 6, false, false), true},
        {"GreyAlpha16Png", pngOf(3500, 3500, 16, 4, false, false), true},
        {"InterlacedRgbaPng5000", pngOf(5000, 5000, 8, 6, true, false), true},
        {"InterlacedRgbaPng4000", pngOf(4000, 4000, 8, 6, true, false), true},
        // The directory says 256 x 256; the reader decodes the embedded PNG at its own size.
        {"IcoWithPng", icoWithPng(5700, 5700), true},
        {"CurWithPng", icoWithPng(5700, 5700, true), true},
        {"IcoWithTextChunkPng", icoOf(pngWithTextChunks(64, 64, PngText::Compressed, 40, 7'990'000)), true},
        // Qt reads a frame onto its screen, but decodes every row of it: charged as its own size.
        {"GifFrameLargerThanItsScreen", gifFrameLargerThanScreen(16, 16, 5700, 5700), true},
        {"GifFrameABitLargerThanItsScreen", gifFrameLargerThanScreen(600, 400, 640, 480), false, {600, 400}},
        {"GifFrameFarLargerThanItsScreen", gifFrameLargerThanScreen(16, 16, 65535, 65535), true, {16, 16}, true},
        // Metadata the picture's size is not read through, and the image does not keep.
        {"TextChunkPng", pngWithTextChunks(64, 64, PngText::Compressed, 40, 7'990'000), false, {64, 64}},
        {"PlainTextPng", pngWithTextChunks(64, 64, PngText::Plain, 15, 1'000'000), false, {64, 64}},
        {"CommentJpeg", jpegWithComments(15'000'000), false, {64, 64}},
        // Work beyond what the picture's size can need.
        {"ScanBombJpeg", scanBombJpeg(1024, 1024, 10'000), true},
        {"RepeatedRefinementsJpeg", scanBombJpeg(1024, 1024, 10'000, true), true},
        {"OverlongPng", overlongPng(64, 64, 1ll << 30), true},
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

// Each picture is refused or decoded within this, fetched from loopback; and while it is, the
// process's heap holds at most this much more than before: what one decode may hold, and room
// for the picture's bytes on their way (the site, the socket, the reply) and the screen's own.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 settledWithinMs = 15000;
#else
constexpr qint64 settledWithinMs = 5000;
#endif
constexpr qint64 heldWithin = ui::pictureDecoding::budgetBytes + 96 * 1024 * 1024;

// What a layout held on the heap since heap::mark(), within heldWithin (where it is counted).
void expectHeldWithinBound() {
    if (!heap::available()) return;
    EXPECT_LT(heap::peakSinceMark(), heldWithin) << heap::peakSinceMark() / (1024 * 1024) << " MiB";
}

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

// One picture of the table in every layout (one test a picture: a program each under ctest).
class HostilePictureInLayouts : public HostilePictures, public ::testing::WithParamInterface<std::size_t> {
protected:
    const HostilePicture& picture() const { return hostilePictures()[GetParam()]; }
    void asRowPhotos();
    void asDetailAndPanAndZoomPictures();
};

TEST_P(HostilePictureInLayouts, IsRefusedOrDecodedWithinItsBoundsAndItsStatusHidesTheIndicator) {
    {
        SCOPED_TRACE("row photos");
        asRowPhotos();  // refused, or decoded at the drawn size
    }
    {
        SCOPED_TRACE("detail and pan-and-zoom pictures");
        asDetailAndPanAndZoomPictures();  // refused, or decoded within the screen's bound, keeping no text
    }
    EXPECT_LE(ui::pictureDecoding::budget().peak(), ui::pictureDecoding::budgetBytes);
}

void HostilePictureInLayouts::asRowPhotos() {
    const std::string folder = imageFolder;
    const HostilePicture& p = picture();
    const int photo = int(100 + GetParam());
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
        heap::mark();
        QElapsedTimer clock;
        clock.start();
        if (layout.list == std::string("list"))
            openListings(std::move(rows));
        else
            openCameras(std::move(rows));
        QQuickItem* icon = settledIcon(layout.list);
        ASSERT_NE(icon, nullptr);
        EXPECT_LT(clock.elapsed(), settledWithinMs);
        expectHeldWithinBound();
        QQuickItem* view = findItem(icon, "rowIconPicture");
        ASSERT_NE(view, nullptr);
        const bool refused = p.eitherWay ? icon->property("status").toInt() == imageError : p.refused;
        if (refused) {
            EXPECT_EQ(icon->property("status").toInt(), imageError);
            EXPECT_EQ(view->property("implicitWidth").toReal(), 0);
        } else {
            EXPECT_EQ(icon->property("status").toInt(), imageReady);
            const qreal ratio = stage->window()->devicePixelRatio();
            EXPECT_GT(view->property("implicitHeight").toReal(), 0);
            EXPECT_LE(view->property("implicitHeight").toReal(), std::ceil(icon->height() * ratio));
            EXPECT_LE(view->property("implicitWidth").toReal(), std::ceil(2 * icon->height() * ratio));
        }
        leave();
    }
}

void HostilePictureInLayouts::asDetailAndPanAndZoomPictures() {
    const HostilePicture& p = picture();
    auto detail = std::make_shared<LesitingReturn>();
    detail->prefix("1_");
    detail->thumb_id(int(100 + GetParam()));
    detail->type("jpg");
    auto camera = std::make_shared<Web_Cams>();
    camera->big_url(imageFolder + "1_photo_" + std::to_string(100 + GetParam()) + ".jpg");
    for (const PictureScreen& c : pictureScreens(detail, camera)) {
        SCOPED_TRACE(c.screen);
        heap::mark();
        QElapsedTimer clock;
        clock.start();
        ui::Picture* picture = showPicture(c.screen, c.record, c.pictureName);
        ASSERT_NE(picture, nullptr);
        EXPECT_LT(clock.elapsed(), settledWithinMs);
        expectHeldWithinBound();
        EXPECT_EQ(picture->status(), 200);
        QQuickItem* view = item(c.pictureName);
        ASSERT_NE(view, nullptr);
        const bool refused = p.eitherWay ? picture->image().isNull() : p.refused;
        if (refused) {
            EXPECT_TRUE(picture->image().isNull());
            EXPECT_EQ(view->implicitWidth(), 0);
        } else {
            const QImage image = picture->image();
            const QSize shown = p.size.width() <= c.maximum.width() && p.size.height() <= c.maximum.height()
                                    ? p.size
                                    : p.size.scaled(c.maximum, Qt::KeepAspectRatio);
            EXPECT_EQ(image.size(), shown);
            EXPECT_EQ(view->implicitWidth(), image.width());
            EXPECT_TRUE(image.textKeys().isEmpty()) << image.textKeys().join(", ").left(200).toStdString();
        }
        leave();
    }
}

INSTANTIATE_TEST_SUITE_P(, HostilePictureInLayouts, ::testing::Range(std::size_t(0), hostilePictures().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(hostilePictures()[info.param].name);
                         });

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
    // Nothing of the app's waits on Qt's pool: what Qt's own painting runs there ends at once,
    // while a decode waiting for room would not.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(1000));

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
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(1000));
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
        EXPECT_LE(goneMs, engineGoneMs);
        EXPECT_EQ(budget.held(), 0);
        EXPECT_EQ(ui::RowPhotoProvider::liveLoads(), 0);
    }
}

}  // namespace
}  // namespace cvl::test
