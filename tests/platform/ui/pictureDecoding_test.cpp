// The one decoding policy of the site's pictures: a picture whose reader would hold more than
// the budget is refused before any pixel is read, the others are decoded at most at their
// bound, and decodes at once never hold more than the budget together.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QImageWriter>
#include <QThreadPool>
#include <atomic>
#include <thread>

#include "platform/ui/Picture.h"
#include "platform/ui/PictureDecoding.h"
#include "platform/ui/RowPhotos.h"
#include "support/app/heapPeak.h"
#include "support/app/hostilePictures.h"

namespace cvl::test {
namespace {

QImage decode(const QByteArray& bytes, QSize box) {
    return ui::RowPhotoProvider::decode(bytes, box);
}

using ui::DecodeBudget;
namespace decoding = ui::pictureDecoding;

struct FormatCase {
    const char* name;
    QByteArray bytes;
    // A default QSize is -1 by -1 and counts as empty, which is how the table marks a refusal.
    QSize decoded;  // within a box of 800 x 800 (a detail picture) and 100 x 50 (a row photo); empty: refused
    QSize row;
};

TEST(PictureDecoding, EachFormatIsRefusedOrDecodedWithinItsBound) {
    // Most layouts appear at two sizes, one refused and one shown, so it is the memory needed and
    // not the format that decides. A picture that fits its box is not enlarged: 600 x 300 stays as
    // it is in 800 x 800. Otherwise the tighter side rules: a square of 2,000 becomes 800 in the
    // first box and 50 in the second, where the height is the limit.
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
        // Sizes are compared only for pictures that should be shown: a null image is 0 by 0, which
        // would not equal the -1 by -1 that marks a refusal.
        if (!c.decoded.isEmpty()) {
            EXPECT_EQ(detail.size(), c.decoded);
        }
        if (!c.row.isEmpty()) {
            EXPECT_EQ(row.size(), c.row);
        }
    }
    // Whatever a decode reserved must be given back, after a refusal as after a success; a
    // remainder would shrink the room for all later pictures.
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

TEST(PictureDecoding, APicturesTextsAreNeitherInflatedNorKept) {
    // Read as a row photo and as a detail picture: quickly, holding little more than the bytes,
    // and the image has no text of the site's.
#if defined(__SANITIZE_ADDRESS__)
    constexpr qint64 withinMs = 3000;
#else
    // One limit for both decodes of a case together. The build with the address sanitizer runs
    // slower and gets three times as long.
    constexpr qint64 withinMs = 1000;
#endif
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Inflated, forty chunks of 8 MB would come to 320 MB, far beyond the 48 MiB allowed below.
    // Plain text and comments stay under that limit even when read, so for them it is the empty
    // list of text keys that tells.
    const Case cases[] = {
        {"40 zTXt chunks of 8 MB", pngWithTextChunks(64, 64, PngText::Compressed, 40, 7'990'000)},
        {"40 iTXt chunks of 8 MB", pngWithTextChunks(64, 64, PngText::International, 40, 7'990'000)},
        {"40 zTXt chunks of 8 MB after the pixels", pngWithTextChunks(64, 64, PngText::Compressed, 40, 7'990'000, true)},
        {"15 MB of tEXt", pngWithTextChunks(64, 64, PngText::Plain, 15, 1'000'000)},
        {"one short tEXt", pngWithTextChunks(64, 64, PngText::Plain, 1, 16)},
        {"15 MB of COM", jpegWithComments(15'000'000)},
        {"a short COM", jpegWithComments(100)},
        {"15 MB of APP1 to APP15", jpegWithAppSegments(15'000'000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Marked anew for each case, after the table is built, so that the peak belongs to the two
        // decodes that follow.
        heap::mark();
        QElapsedTimer timer;
        timer.start();
        const QImage detail = ui::Picture::decode(c.bytes, {800, 800});
        const QImage row = ui::RowPhotoProvider::decode(c.bytes, {100, 50});
        EXPECT_LT(timer.elapsed(), withinMs);
        if (heap::available()) {
            EXPECT_LT(heap::peakSinceMark(), 48 * 1024 * 1024) << heap::peakSinceMark() / (1024 * 1024) << " MiB";
        }
        EXPECT_EQ(detail.size(), QSize(64, 64));
        // A square of 64 fits the first box and keeps its size; in 100 x 50 the height limits it
        // to 50.
        EXPECT_EQ(row.size(), QSize(50, 50));
        EXPECT_TRUE(detail.textKeys().isEmpty()) << detail.textKeys().join(", ").left(200).toStdString();
        EXPECT_TRUE(row.textKeys().isEmpty()) << row.textKeys().join(", ").left(200).toStdString();
    }
    EXPECT_EQ(decoding::budget().held(), 0);
}

TEST(PictureDecoding, DecodesAtOnceNeverHoldMoreThanTheBudget) {
    const QByteArray photo = hugeJpeg(3000, 3000, false);  // read at 1/2: about 10 MiB held
    const auto box = [](QSize size) { return size.scaled(1000, 1000, Qt::KeepAspectRatio); };
    // The charge is worked out for the same 1000 square that the box function gives for this
    // photo. The two must agree, or the budget below would not be a whole number of decodes.
    const qint64 one = decoding::cost(photo, {1000, 1000});
    ASSERT_GT(one, 0);
    DecodeBudget budget(3 * one);  // room for three at once
    // Twelve threads compete for room for three decodes, so most of them have to wait for a
    // release. A wait that was never ended would hang the test in waitForDone.
    QThreadPool pool;
    pool.setMaxThreadCount(12);
    std::atomic<int> decoded{0};
    for (int i = 0; i < 36; ++i)
        pool.start([&] {
            // A refused picture would come back null and not be counted, so the total of 36 also
            // shows that a full budget makes a decode wait and does not turn it away.
            if (decoding::decode(photo, box, budget).size() == QSize(1000, 1000)) ++decoded;
        });
    pool.waitForDone();
    EXPECT_EQ(decoded.load(), 36);  // every one, in turn
    EXPECT_LE(budget.peak(), budget.total());
    // Asks for two decodes at once although there is room for three, because how far they overlap
    // is up to the thread scheduler.
    EXPECT_GE(budget.peak(), 2 * one);  // several did run at once
    EXPECT_EQ(budget.held(), 0);
}

TEST(PictureDecoding, AReservationWaitsForRoomUnlessItCouldNeverFitOrIsCancelled) {
    DecodeBudget budget(100);
    EXPECT_FALSE(budget.reserve(101));  // never fits: refused at once
    // An ASSERT is fine here, as no thread has been started yet; returning with one still to be
    // joined would end the program.
    ASSERT_TRUE(budget.reserve(80));

    std::atomic<bool> got{false};
    // 80 held and 50 asked make 130, above the total of 100, so this waits. Once the 80 are
    // released only the 50 are held.
    std::thread waiting([&] { got = budget.reserve(50); });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_FALSE(got.load());  // waits while 80 are held
    budget.release(80);
    waiting.join();
    EXPECT_TRUE(got.load());
    EXPECT_EQ(budget.held(), 50);

    std::atomic<bool> cancelled{false};
    // -1 means the call has not returned, 0 that it was refused and 1 that it was granted.
    std::atomic<int> outcome{-1};
    // 50 held and 60 asked make 110, so this waits as well.
    std::thread cancelledWait([&] { outcome = budget.reserve(60, &cancelled) ? 1 : 0; });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(outcome.load(), -1);
    // Nothing is released here, so the flag alone has to end the wait. It is a plain atomic that
    // wakes nobody, so reserve must look at it from time to time while waiting.
    cancelled = true;
    cancelledWait.join();
    EXPECT_EQ(outcome.load(), 0);
    EXPECT_EQ(budget.held(), 50);
    // The highest amount held was the first 80. The 60 that were given up must not show in the
    // peak.
    EXPECT_EQ(budget.peak(), 80);
}

// --- What each layout's reader holds --------------------------------------------------------

struct Layout {
    QByteArray name;
    QByteArray bytes;
};

// Builds one file for each combination of format, coding and layout that the two tests below go
// through. The names are more than labels: EveryLayoutWithAReaderIsShown chooses by them what to
// pass over, so renaming a layout can change what that test covers.
std::vector<Layout> everyLayout() {
    std::vector<Layout> all;
    // Larger than both bounded boxes, so that the same file is read scaled for 100 x 50 and 800 x
    // 800 and whole when no box is given.
    constexpr int side = 1200;
    for (const PngLayout& p : pngLayouts())
        all.push_back({"PNG " + p.name(), pngOf(side, side, p.bitDepth, p.colourType, p.interlaced, p.withTrns)});
    // The first entry is empty and leaves the sampling to the helper's default, which the loop
    // over components already covers; the loop over samplings therefore starts at 1.
    const QList<JpegSampling> samplings[] = {{}, {{2, 2}}, {{2, 1}}, {{1, 2}}, {{4, 1}}, {{2, 2}, {1, 1}, {2, 2}}};
    for (const bool arithmetic : {false, true}) {
        const QByteArray coding = arithmetic ? " arithmetic" : "";
        for (int components = 1; components <= 4; ++components) {
            // The first scan takes from one component up to all of them. For each coding this
            // gives 1 + 2 + 3 + 4 = 10 sequential files, next to 4 progressive ones.
            for (int first = 1; first <= components; ++first)
                all.push_back({"JPEG sequential" + coding + ", " + QByteArray::number(components) + " components, first scan " +
                                   QByteArray::number(first),
                               multiScanJpeg(side, side, components, first, arithmetic)});
            all.push_back({"JPEG progressive" + coding + ", " + QByteArray::number(components) + " components",
                           progressiveJpeg(side, side, components, arithmetic)});
        }
        for (std::size_t i = 1; i < std::size(samplings); ++i) {
            const QByteArray sampled = " sampling " + QByteArray::number(samplings[i][0].h) + "x" + QByteArray::number(samplings[i][0].v);
            all.push_back({"JPEG sequential" + coding + sampled, multiScanJpeg(side, side, 3, 3, arithmetic, samplings[i])});
            all.push_back({"JPEG sequential" + coding + sampled + ", first scan 1", multiScanJpeg(side, side, 3, 1, arithmetic, samplings[i])});
            all.push_back({"JPEG progressive" + coding + sampled, progressiveJpeg(side, side, 3, arithmetic, samplings[i])});
        }
    }
    all.push_back({"JPEG baseline, written", hostile::writtenJpeg(side, side, false)});
    all.push_back({"JPEG progressive, written", hostile::writtenJpeg(side, side, true)});
    all.push_back({"JPEG marker trick", markerTrickJpeg(MarkerTrick::StuffedZero, side)});
    all.push_back({"GIF", hugeGif(side, side)});
    all.push_back({"GIF frame beyond a small screen", gifFrameLargerThanScreen(16, 16, side, side)});
    all.push_back({"GIF frame on a screen of no size", gifFrameLargerThanScreen(0, 0, side, side)});
    all.push_back({"BMP RLE 8-bit", hugeRleBmp(side, side)});
    for (const QImage::Format format : {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB16,
                                        QImage::Format_RGB888, QImage::Format_ARGB32}) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(qRgb(58, 123, 168));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(format).save(&buffer, "bmp");
        // Offset 28 of a BMP file holds its bits per pixel. The name takes the depth from the
        // written file, because the writer may store a format at another depth than the image had.
        all.push_back({"BMP " + QByteArray::number(int(uchar(bytes[28]))) + "-bit", bytes});
    }
    for (const char* magic : {"P1", "P2", "P3", "P4", "P5", "P6"}) {
        for (const int maximum : {255, 65535}) {
            // P1 and P4 are bitmaps, whose header has no maximum value, so they are built once and
            // not for both maxima. P1 to P3 hold their samples as text, P4 to P6 as bytes, and P3
            // and P6 have three samples per pixel. That makes 2 + 4 x 2 = 10 files.
            const bool bitmap = magic[1] == '1' || magic[1] == '4';
            if (bitmap && maximum != 255) continue;
            const bool plain = magic[1] <= '3';
            const int samples = magic[1] == '3' || magic[1] == '6' ? 3 : 1;
            QByteArray bytes = QByteArray(magic) + "\n" + QByteArray::number(side) + " " + QByteArray::number(side) + "\n";
            if (!bitmap) bytes += QByteArray::number(maximum) + "\n";
            // How many bytes these samples take depends on the form. In P4 a row is padded to
            // whole bytes: 1200 pixels need (1200 + 7) / 8 = 150 bytes. In P5 and P6 a sample
            // takes two bytes once the maximum is above 255.
            const qint64 values = qint64(side) * side * samples;
            if (plain) bytes += QByteArray(bitmap ? "1 " : "17 ").repeated(values);
            else if (bitmap) bytes += QByteArray(qint64(side) * ((side + 7) / 8), char(0x55));
            else bytes += QByteArray(values * (maximum > 255 ? 2 : 1), char(0x40));
            all.push_back({QByteArray(magic) + " to " + QByteArray::number(maximum), bytes});
        }
    }
    return all;
}

// The sizes the app asks for: a row photo's box, a detail picture's, and the picture's own.
const QSize boxes[] = {QSize(100, 50), QSize(800, 800), QSize()};

// An invalid box means no limit, and a picture that fits is left alone, so this never enlarges.
// The lower bound of 1 is for very flat pictures: 6000 x 20 in 100 x 50 would scale to 100 x 0 and
// becomes 100 x 1.
QSize within(QSize size, QSize box) {
    if (!box.isValid() || (size.width() <= box.width() && size.height() <= box.height())) return size;
    return size.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
}

TEST(PictureDecoding, EveryLayoutOfEveryReaderHoldsAtMostItsCharge) {
    if (!heap::available()) GTEST_SKIP() << "the heap is not counted under the sanitizers";
    // 2^40 bytes, enough that no layout here is refused for lack of room. What is tested is the
    // charge itself, so the decode has to go ahead even where it is costly.
    DecodeBudget unbounded(qint64(1) << 40);
    for (const Layout& layout : everyLayout()) {
        const auto header = decoding::readHeader(layout.bytes);
        ASSERT_TRUE(header) << layout.name.constData();
        for (const QSize box : boxes) {
            // The box without a limit shows up as -1 in the trace.
            SCOPED_TRACE((layout.name + " in " + QByteArray::number(box.width())).constData());
            const QSize scaled = within(header->size, box);
            // Charged for the same target size that the function passed to decode returns, because
            // the charge depends on it; with two different sizes the comparison would mean
            // nothing.
            const qint64 charge = decoding::cost(*header, scaled);
            heap::mark();
            const QImage image = decoding::decode(layout.bytes, [box](QSize s) { return within(s, box); }, unbounded);
            const qint64 peak = heap::peakSinceMark();
            // The charge is what the budget counts on. If a reader held more than it was charged
            // for, decodes running together could exceed the budget although every reservation was
            // granted.
            EXPECT_LE(peak, charge);
            // Some of these layouts have no reader that can show them and give a null image. The
            // memory limit above holds for them too, since a reader may allocate before it fails.
            if (!image.isNull()) {
                EXPECT_EQ(image.size(), scaled);
            }
        }
    }
    EXPECT_EQ(unbounded.held(), 0);
}

TEST(PictureDecoding, EveryLayoutWithAReaderIsShown) {
    // What Qt's readers or libjpeg cannot show (two components, samplings libjpeg does not
    // scale, data cut short) aside, each layout decodes at the size asked.
    for (const Layout& layout : everyLayout()) {
        if (layout.name.contains("2 components") || layout.name.contains("4x1") || layout.name.startsWith("P"))
            continue;
        SCOPED_TRACE(layout.name.constData());
        const QImage image = ui::RowPhotoProvider::decode(layout.bytes, {100, 50});
        // That an image comes back is enough here; its size is checked in the test above.
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.textKeys().isEmpty());
    }
}

TEST(PictureDecoding, AJpegLooksAsQtsOwnReaderShowsIt) {
    // The policy reads JPEGs with libjpeg itself: the same pixels as Qt's reader, colour or grey,
    // baseline or progressive, whole or scaled.
    QImage colours(640, 480, QImage::Format_RGB32);
    // Red follows x, green follows y and blue mixes both, so a shifted or mirrored picture or
    // swapped channels would show up as large differences.
    for (int y = 0; y < colours.height(); ++y)
        for (int x = 0; x < colours.width(); ++x) colours.setPixel(x, y, qRgb(x * 255 / 640, y * 255 / 480, (x ^ y) & 255));
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_Grayscale8}) {
        for (const bool progressive : {false, true}) {
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            QImageWriter writer(&out, "jpeg");
            writer.setProgressiveScanWrite(progressive);
            ASSERT_TRUE(writer.write(colours.convertToFormat(format)));
            // Whole, half and 100 wide. libjpeg scales in eighths, so it can deliver the half
            // directly, while 100 of 640 lies between two of its steps and needs a further
            // scaling.
            for (const QSize size : {QSize(640, 480), QSize(320, 240), QSize(100, 75)}) {
                SCOPED_TRACE(QStringLiteral("format %1, progressive %2, %3 wide").arg(format).arg(progressive).arg(size.width()).toStdString());
                const QImage ours = decoding::decode(bytes, [size](QSize) { return size; });
                QBuffer in(&bytes);
                in.open(QIODevice::ReadOnly);
                QImageReader reader(&in, "jpeg");
                reader.setScaledSize(size);
                // Brought to the same format as ours, so that a grey picture is compared channel
                // by channel like a coloured one.
                const QImage qts = reader.read().convertToFormat(QImage::Format_RGB32);
                // The sizes are asserted first, because the loops below read pixels up to this
                // size in both images.
                ASSERT_EQ(ours.size(), size);
                ASSERT_EQ(qts.size(), size);
                // The largest difference in a channel at any pixel. Taking in 255 minus our alpha
                // also makes a pixel that is not fully opaque count as a difference.
                int most = 0;
                for (int y = 0; y < size.height(); ++y) {
                    for (int x = 0; x < size.width(); ++x) {
                        const QRgb a = ours.pixel(x, y), b = qts.pixel(x, y);
                        most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                         std::abs(qBlue(a) - qBlue(b)), 255 - qAlpha(a)});
                    }
                }
                EXPECT_LE(most, 2);  // Qt scales grey on its own; no more than rounding apart
            }
        }
    }
}

struct HostileCase {
    const char* name;
    QByteArray bytes;
    bool shown;  // decoded at its small size; otherwise refused
};

// Pairs each kind of refusal, where it can, with a close relative that is shown. One pass over the
// distinct scans is shown and one scan more is refused; a GIF frame slightly larger than its
// screen is shown and a huge one is refused. An ICO is refused even around a 64 square PNG, so
// there it is the container and not the size that decides.
std::vector<HostileCase> hostileCases() {
    constexpr qint64 mb = 1000 * 1000;
    std::vector<HostileCase> all = {
        // libjpeg keeps every coefficient of a sequential file in several scans.
        {"sequential JPEG 8,000 square, first scan 1 of 3", multiScanJpeg(8000, 8000, 3, 1), false},
        {"sequential JPEG 20,000 square, first scan 1 of 3", multiScanJpeg(20000, 20000, 3, 1), false},
        {"sequential JPEG 8,000 square, first scan 2 of 3", multiScanJpeg(8000, 8000, 3, 2), false},
        {"sequential JPEG 8,000 square, first scan 3 of 4", multiScanJpeg(8000, 8000, 4, 3), false},
        {"arithmetic JPEG 8,000 square, first scan 1 of 3", multiScanJpeg(8000, 8000, 3, 1, true), false},
        {"arithmetic progressive JPEG 8,000 square", progressiveJpeg(8000, 8000, 3, true), false},
        {"grey progressive JPEG 12,000 square", progressiveJpeg(12000, 12000, 1), false},
        // A progressive frame behind FF 00, a baseline one inside APP1.
        {"marker trick", markerTrickJpeg(MarkerTrick::StuffedZero), false},
        {"marker trick after fill bytes", markerTrickJpeg(MarkerTrick::FillBytes), false},
        {"marker trick after garbage", markerTrickJpeg(MarkerTrick::GarbageBytes), false},
        {"RGBA 16-bit PNG 3,500 square", pngOf(3500, 3500, 16, 6, false, false), false},
        {"grey-alpha 16-bit PNG 3,500 square", pngOf(3500, 3500, 16, 4, false, false), false},
        {"grey 16-bit PNG 3,500 square", pngOf(3500, 3500, 16, 0, false, false), false},
        {"interlaced RGBA PNG 5,000 square", pngOf(5000, 5000, 8, 6, true, false), false},
        {"ICO of a 5,700 square PNG", icoWithPng(5700, 5700), false},
        {"CUR of a 5,700 square PNG", icoWithPng(5700, 5700, true), false},
        {"ICO of a small PNG", icoWithPng(64, 64), false},
        {"GIF frame of 5,700 square on a screen of no size", gifFrameLargerThanScreen(0, 0, 5700, 5700), false},
        {"GIF frame of 5,700 square on a small screen", gifFrameLargerThanScreen(16, 16, 5700, 5700), false},
        {"GIF frame of 65,535 square on a small screen", gifFrameLargerThanScreen(16, 16, 65535, 65535), false},
        {"GIF frame a little beyond its screen", gifFrameLargerThanScreen(600, 400, 640, 480), true},
        // Scans beyond what the frame can use; pixel data beyond its rows.
        {"10,000 empty scans", scanBombJpeg(1024, 1024, 10000), false},
        {"1.6 million empty scans", scanBombJpeg(1024, 1024, 1600000), false},
        {"every distinct scan, then again", scanBombJpeg(1024, 1024, distinctProgressiveScans(3) + 1, true), false},
        {"every distinct scan", scanBombJpeg(256, 256, distinctProgressiveScans(3), true), true},
        {"PNG data inflating to 1 GiB", overlongPng(64, 64, qint64(1) << 30), false},
        // Metadata is neither inflated, read nor kept.
        {"40 zTXt chunks of 8 MB", pngWithTextChunks(64, 64, PngText::Compressed, 40, 8 * mb), true},
        {"40 compressed iTXt chunks of 8 MB", pngWithTextChunks(64, 64, PngText::International, 40, 8 * mb), true},
        {"zTXt chunks after the pixels", pngWithTextChunks(64, 64, PngText::Compressed, 40, 8 * mb, true), true},
        {"15 MB of tEXt", pngWithTextChunks(64, 64, PngText::Plain, 15, mb), true},
        {"ICO of a zTXt PNG", icoOf(pngWithTextChunks(64, 64, PngText::Compressed, 40, 8 * mb)), false},
        {"15 MB of JPEG comments", jpegWithComments(15 * mb), true},
        {"15 MB of JPEG application segments", jpegWithAppSegments(15 * mb), true},
    };
    return all;
}

TEST(PictureDecoding, HostileLayoutsAreRefusedOrReadWithinTheirBoundsOfMemoryAndTime) {
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        // Both boxes, because a small target must not get a costly file accepted: what the reader
        // has to hold can depend on the source alone.
        for (const QSize box : {QSize(100, 50), QSize(800, 800)}) {
            heap::mark();
            QElapsedTimer timer;
            timer.start();
            const QImage image = decode(c.bytes, box);
            // Time and peak are read before any check, so that the work of the checks is not
            // measured with the decode.
            const qint64 took = timer.elapsed();
            const qint64 peak = heap::peakSinceMark();
            EXPECT_EQ(!image.isNull(), c.shown);
            // For a refused picture this holds trivially, as a null image has no text keys; it
            // matters for the cases that are shown.
            EXPECT_TRUE(image.textKeys().isEmpty());
            EXPECT_LT(took, 1000);  // the walk is linear in the bytes; a refusal reads no pixel
            if (heap::available()) {
                EXPECT_LT(peak, c.bytes.size() + 48 * 1024 * 1024);  // the walk's copy and the reader
            }
        }
    }
    EXPECT_EQ(decoding::budget().held(), 0);
}

TEST(PictureDecoding, TheWalkReadsMarkersAsLibjpegDoes) {
    // The marker trick is the progressive frame libjpeg reads, charged as such.
    const auto header = decoding::readHeader(markerTrickJpeg(MarkerTrick::StuffedZero, 1000));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->size, QSize(1000, 1000));
    // Three components of 1000 x 1000 coefficients at two bytes each make 6,000,000 bytes. The
    // size asked for is only 100 square, so this also shows that a small target does not lower the
    // charge of a progressive file.
    EXPECT_GE(decoding::cost(*header, {100, 100}), 3 * 1000 * 1000 * 2);  // every coefficient
    // Metadata does not reach the reader: what it gets is the picture less its segments.
    const QByteArray commented = jpegWithComments(1000 * 1000);
    const auto plain = decoding::readHeader(commented);
    ASSERT_TRUE(plain);
    // The file carries about 1 MB of comments, so fewer than 16 KiB left means the segments were
    // cut out and not merely skipped while reading.
    EXPECT_LT(plain->bytes.size(), 16 * 1024);
    EXPECT_FALSE(plain->bytes.contains("Lakeside cabins"));
    const auto png = decoding::readHeader(pngWithTextChunks(64, 64, PngText::Plain, 3, 1000));
    ASSERT_TRUE(png);
    EXPECT_FALSE(png->bytes.contains("tEXt"));

    // Files libjpeg stops on, or that have no frame or scan, are refused.
    const QByteArray good = hostile::writtenJpeg(64, 64, false);
    const qsizetype sos = good.indexOf("\xff\xda");
    // FF DA starts a scan, so left(sos) is everything up to the first scan, and FF D9 ends the
    // file. For the repeated scan the end marker is taken off and the 14 bytes of the scan header
    // are added again: marker 2, length 2, count 1, three components of 2 and three closing bytes.
    // The marker with zero bytes in it is given its length, since a plain literal would end at the
    // first zero.
    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"cut before the frame", good.left(20)},
        {"no scan", good.left(sos) + "\xff\xd9"},
        {"a second start", good.left(sos) + "\xff\xd8" + good.mid(sos)},
        {"a marker libjpeg does not know", good.left(sos) + QByteArray("\xff\xf0\x00\x04\x00\x00", 6) + good.mid(sos)},
        {"a lossless frame", QByteArray(good).replace("\xff\xc0", "\xff\xc3")},
        {"the same scan twice", good.left(good.size() - 2) + good.mid(sos, 14) + "\xff\xd9"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(decoding::readHeader(r.bytes));
    }
}

TEST(PictureDecoding, ALargeReservationIsServedBeforeSmallOnesThatCameAfterIt) {
    DecodeBudget budget(100);
    std::atomic<bool> stop{false};
    // Two threads take overlapping small reservations without pause: there is never room for
    // the whole budget unless the waiters are served in turn.
    const auto churn = [&] {
        while (!stop) {
            if (budget.reserve(30)) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                budget.release(30);
            }
        }
    };
    std::thread a(churn), b(churn);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QElapsedTimer timer;
    timer.start();
    std::atomic<bool> giveUp{false}, done{false};
    // Keeps the test from hanging: if the large reservation is not served within five seconds,
    // giveUp makes reserve return false and the test fails in the ordinary way. Normally done ends
    // this loop early, and setting giveUp then has no effect because reserve has returned.
    std::thread watchdog([&] {
        while (!done && timer.elapsed() < 5000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        giveUp = true;
    });
    const bool got = budget.reserve(100, &giveUp);
    const qint64 took = timer.elapsed();
    done = true;
    watchdog.join();
    // Must come before the joins. While all 100 are held, the two threads sit in reserve(30),
    // which has no flag to cancel it, and could not see stop. It is released only if it was
    // granted, so that the amount held ends at 0.
    if (got) budget.release(100);
    stop = true;
    a.join();
    b.join();
    EXPECT_TRUE(got);
    EXPECT_LT(took, 1000);
    EXPECT_EQ(budget.held(), 0);
}

TEST(PictureDecoding, ADecodeGivenUpStopsAtOnceAndHoldsNothing) {
    // Long reads within their charge: a JPEG read at 1/8 and a PNG scaled row by row.
    const struct {
        const char* name;
        QByteArray bytes;
    } pictures[] = {{"JPEG 36,000 square", hugeJpeg(36000, 36000, false)}, {"PNG 5,600 square", hugeRgbPng(5600, 5600)}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        std::atomic<bool> cancelled{false};
        std::atomic<qint64> returnedAt{-1};
        QElapsedTimer timer;
        timer.start();
        // Decodes against the shared budget, so that the loop below can tell from the amount held
        // that the decode has begun. Its limit of five seconds ends that loop if no reservation is
        // ever seen.
        std::thread decoding([&] {
            decoding::decode(p.bytes, [](QSize s) { return within(s, {100, 50}); }, decoding::budget(), &cancelled);
            returnedAt = timer.elapsed();
        });
        while (decoding::budget().held() == 0 && timer.elapsed() < 5000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // into the read
        const qint64 cancelledAt = timer.elapsed();
        cancelled = true;
        // Joined before returnedAt is read and before the locals captured by reference go out of
        // scope.
        decoding.join();
        // Shows that the decode was still running when it was cancelled. Had it finished earlier,
        // the short time below would say nothing about cancelling, so the pictures must stay large
        // enough to take longer than the 20 ms wait.
        EXPECT_GE(returnedAt.load(), cancelledAt);
        EXPECT_LT(returnedAt.load() - cancelledAt, 100);
        EXPECT_EQ(decoding::budget().held(), 0);
    }
}

}  // namespace
}  // namespace cvl::test
