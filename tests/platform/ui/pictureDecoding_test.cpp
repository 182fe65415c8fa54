// The one decoding policy of the site's pictures: a picture whose reader would hold more than
// the budget is refused before any pixel is read, the others are decoded at most at their
// bound, and decodes at once never hold more than the budget together.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThreadPool>
#include <atomic>
#include <thread>

#include "platform/ui/Picture.h"
#include "platform/ui/PictureDecoding.h"
#include "platform/ui/RowPhotos.h"
#include "support/app/hostilePictures.h"

namespace cvl::test {
namespace {

using ui::DecodeBudget;
namespace decoding = ui::pictureDecoding;

struct FormatCase {
    const char* name;
    QByteArray bytes;
    QSize decoded;  // within a box of 800 x 800 (a detail picture) and 100 x 50 (a row photo); empty: refused
    QSize row;
};

TEST(PictureDecoding, EachFormatIsRefusedOrDecodedWithinItsBound) {
    const FormatCase cases[] = {
        {"GIF 5,700 square", hugeGif(5700, 5700), {}, {}},
        {"GIF 600 x 300", hugeGif(600, 300), {600, 300}, {100, 50}},
        {"RLE BMP 5,700 square", hugeRleBmp(5700, 5700), {}, {}},
        {"RLE BMP 64 square", hugeRleBmp(64, 64), {64, 64}, {50, 50}},
        {"PBM 5,700 square", hugePbm(5700, 5700), {}, {}},
        {"PBM 200 square", hugePbm(200, 200), {200, 200}, {50, 50}},
        {"PGM 5,700 square", hugePgm(5700, 5700), {}, {}},
        {"PGM 200 square", hugePgm(200, 200), {200, 200}, {50, 50}},
        {"1-bit PNG 5,700 square", hugeMonoPng(5700, 5700), {}, {}},
        {"1-bit PNG 2,000 square", hugeMonoPng(2000, 2000), {800, 800}, {50, 50}},
        {"grey PNG 5,700 square", hugeGreyPng(5700, 5700), {}, {}},
        {"grey PNG 2,000 square", hugeGreyPng(2000, 2000), {800, 800}, {50, 50}},
        {"interlaced RGB PNG 5,700 square", hugeRgbPng(5700, 5700, true), {}, {}},
        // Read scaled row by row: any size.
        {"RGB PNG 5,700 square", hugeRgbPng(5700, 5700), {800, 800}, {50, 50}},
        {"progressive JPEG 8,000 square", hugeJpeg(8000, 8000, true), {}, {}},
        {"progressive JPEG 20,000 square", hugeJpeg(20000, 20000, true), {}, {}},
        {"progressive JPEG 1,000 square", hugeJpeg(1000, 1000, true), {800, 800}, {50, 50}},
        // libjpeg reads it at 1/8: 2,500 square.
        {"baseline JPEG 20,000 square", hugeJpeg(20000, 20000, false), {800, 800}, {50, 50}},
        // Even at 1/8 it would be 8,125 square.
        {"baseline JPEG 65,000 square", hugeJpeg(65000, 65000, false), {}, {}},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage detail = ui::Picture::decode(c.bytes, {800, 800});
        const QImage row = ui::RowPhotoProvider::decode(c.bytes, {100, 50});
        EXPECT_EQ(detail.isNull(), c.decoded.isEmpty());
        EXPECT_EQ(row.isNull(), c.row.isEmpty());
        if (!c.decoded.isEmpty()) {
            EXPECT_EQ(detail.size(), c.decoded);
        }
        if (!c.row.isEmpty()) {
            EXPECT_EQ(row.size(), c.row);
        }
    }
    EXPECT_EQ(decoding::budget().held(), 0);
}

TEST(PictureDecoding, ARefusedPictureIsNotReadAtAll) {
    // Refused from its header: far quicker than decoding its 32 million pixels.
    for (const QByteArray& bytes : {hugeGif(5700, 5700), hugeGreyPng(5700, 5700), hugeJpeg(20000, 20000, true)}) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(ui::Picture::decode(bytes, {800, 800}).isNull());
        EXPECT_LT(timer.elapsed(), 50);
    }
}

TEST(PictureDecoding, DecodesAtOnceNeverHoldMoreThanTheBudget) {
    const QByteArray photo = hugeJpeg(3000, 3000, false);  // read at 1/2: about 10 MiB held
    const auto box = [](QSize size) { return size.scaled(1000, 1000, Qt::KeepAspectRatio); };
    const qint64 one = decoding::cost(photo, {1000, 1000});
    ASSERT_GT(one, 0);
    DecodeBudget budget(3 * one);  // room for three at once
    QThreadPool pool;
    pool.setMaxThreadCount(12);
    std::atomic<int> decoded{0};
    for (int i = 0; i < 36; ++i)
        pool.start([&] {
            if (decoding::decode(photo, box, budget).size() == QSize(1000, 1000)) ++decoded;
        });
    pool.waitForDone();
    EXPECT_EQ(decoded.load(), 36);  // every one, in turn
    EXPECT_LE(budget.peak(), budget.total());
    EXPECT_GE(budget.peak(), 2 * one);  // several did run at once
    EXPECT_EQ(budget.held(), 0);
}

TEST(PictureDecoding, AReservationWaitsForRoomUnlessItCouldNeverFitOrIsCancelled) {
    DecodeBudget budget(100);
    EXPECT_FALSE(budget.reserve(101));  // never fits: refused at once
    ASSERT_TRUE(budget.reserve(80));

    std::atomic<bool> got{false};
    std::thread waiting([&] { got = budget.reserve(50); });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FALSE(got.load());  // waits while 80 are held
    budget.release(80);
    waiting.join();
    EXPECT_TRUE(got.load());
    EXPECT_EQ(budget.held(), 50);

    std::atomic<bool> cancelled{false};
    std::atomic<int> outcome{-1};
    std::thread cancelledWait([&] { outcome = budget.reserve(60, &cancelled) ? 1 : 0; });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(outcome.load(), -1);
    cancelled = true;
    cancelledWait.join();
    EXPECT_EQ(outcome.load(), 0);
    EXPECT_EQ(budget.held(), 50);
    EXPECT_EQ(budget.peak(), 80);
}

}  // namespace
}  // namespace cvl::test
