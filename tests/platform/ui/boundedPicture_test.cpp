// Pictures from a hostile site: decoded at most at a size the screen can show, off the UI
// thread, and a body too large to keep is dropped; the HTTP status is reported all the same.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include "platform/ui/Picture.h"
#include "platform/ui/PictureDecoding.h"
#include "platform/ui/WorkerPool.h"
#include "support/app/heldBudget.h"
#include "support/app/hostileSite.h"
#include "support/app/routingNetworkAccess.h"

using cvl::test::HostileSite;
using cvl::ui::Picture;

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

TEST(PictureDecode, DecodesAtMostAtTheMaximumKeepingItsProportions) {
    QImage wide(4000, 1000, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    struct Case {
        const char* name;
        QByteArray bytes;
        QSize maximum;
        QSize expected;
    };
    const QByteArray huge = cvl::test::hugePng(5600, 5600);
    const Case cases[] = {
        {"huge PNG", huge, {800, 800}, {800, 800}},
        {"wide JPEG", encoded(wide, "jpg"), {800, 800}, {800, 200}},
        {"wide PNG, tall maximum", encoded(wide, "png"), {400, 2000}, {400, 100}},
        {"within the maximum", encoded(wide, "png"), {4096, 4096}, {4000, 1000}},
        {"not a picture", QByteArray("<html>no picture here</html>"), {800, 800}, {0, 0}},
        {"a truncated PNG", huge.left(400), {800, 800}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Picture::decode(c.bytes, c.maximum);
        EXPECT_EQ(image.size(), c.expected);
    }
}

TEST(PictureDecode, TheMaximaFollowTheScreenAndStayBounded) {
    const QSize screen = Picture::screenMaximumSize();
    EXPECT_GT(screen.width(), 0);
    EXPECT_EQ(screen.width(), screen.height());  // either way round
    const QSize zoom = Picture::zoomMaximumSize();
    EXPECT_GE(zoom.width(), screen.width());
    EXPECT_LE(zoom.width(), 4096);
    EXPECT_LE(zoom.height(), 4096);
    EXPECT_EQ(Picture().maximumSize(), screen);
}

class HostilePictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        site = new HostileSite;
        ASSERT_NE(site->listen(), 0);
        site->serve("/huge.png", {.contentType = "image/png", .body = cvl::test::hugePng(5600, 5600)});
        site->serve("/missing.png", {.status = 404, .contentType = "text/html", .body = "<p>not here</p>"});
        site->serve("/announced.jpg",
                    {.kind = HostileSite::Answer::AnnouncedOnly, .contentType = "image/jpeg", .announced = 200'000'000});
        site->serve("/endless.jpg", {.kind = HostileSite::Answer::Endless, .contentType = "image/jpeg"});
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
    }
    void SetUp() override { picture.setNetworkAccessManager(&routed); }

    // Loads and waits up to five seconds; answers the statuses reported.
    QList<int> load(const QString& path) {
        QSignalSpy statuses(&picture, &Picture::httpStatus);
        picture.setSource(QUrl("http://127.0.0.1:8888" + path));
        for (int i = 0; i < 100 && picture.isLoading(); ++i) statuses.wait(50);
        QList<int> codes;
        for (const auto& args : statuses) codes << args.at(0).toInt();
        return codes;
    }

    static inline HostileSite* site = nullptr;
    cvl::test::RoutingNetworkAccessManager routed{site->baseUrl()};
    Picture picture;
};

TEST_F(HostilePictureTest, AHugePictureIsDecodedAtTheScreensSizeAndReportsItsStatusWithIt) {
    QImage atStatus;
    QObject::connect(&picture, &Picture::httpStatus, [&] { atStatus = picture.image(); });
    EXPECT_EQ(load("/huge.png"), QList<int>{200});
    EXPECT_FALSE(picture.isLoading());
    EXPECT_EQ(picture.image().size(), Picture::screenMaximumSize());  // square, as the picture
    EXPECT_EQ(atStatus.size(), picture.image().size());               // the image came with the status
}

TEST_F(HostilePictureTest, APanAndZoomPictureKeepsMoreButBounded) {
    picture.setMaximumSize(Picture::zoomMaximumSize());
    EXPECT_EQ(load("/huge.png"), QList<int>{200});
    EXPECT_EQ(picture.image().size(), Picture::zoomMaximumSize());
}

TEST_F(HostilePictureTest, ABodyTooLargeToKeepReportsItsStatusAndShowsNothing) {
    for (const char* path : {"/announced.jpg", "/endless.jpg"}) {
        SCOPED_TRACE(path);
        const qint64 before = site->endlessBytesWritten();
        EXPECT_EQ(load(path), QList<int>{200});
        EXPECT_FALSE(picture.isLoading());
        EXPECT_TRUE(picture.image().isNull());
        // Stopped near the cap, not read to the end.
        EXPECT_LT(site->endlessBytesWritten() - before, 2 * Picture::maximumBytes);
    }
}

TEST_F(HostilePictureTest, ANewSourceWhileDecodingDropsTheOldImage) {
    QSignalSpy statuses(&picture, &Picture::httpStatus);
    // Right after the huge picture's bytes are in, while they are being decoded. The reply is
    // read only while it finishes: the picture lets it go then (deleteLater), and a wait may
    // delete it before a queued call runs.
    QObject::connect(&routed, &QNetworkAccessManager::finished, &picture, [&](QNetworkReply* reply) {
        if (reply->url().path() != "/huge.png") return;
        QMetaObject::invokeMethod(
            &picture, [&] { picture.setSource(QUrl("http://127.0.0.1:8888/missing.png")); }, Qt::QueuedConnection);
    });
    picture.setSource(QUrl("http://127.0.0.1:8888/huge.png"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !statuses.isEmpty(); }, 5000));
    QTest::qWait(500);  // the huge picture's decoding has ended by now
    ASSERT_EQ(statuses.size(), 1);
    EXPECT_EQ(statuses.at(0).at(0).toInt(), 404);
    EXPECT_TRUE(picture.image().isNull());
    EXPECT_EQ(picture.source().path(), "/missing.png");
}

// A load given up (a new source, the picture gone) while its decode waits for room that other
// decodes hold ends there: its worker is free before the room is, and it never takes the room.
TEST_F(HostilePictureTest, AStaleLoadWaitingForRoomIsGivenUpWithoutBeingDecoded) {
    QThreadPool* workers = cvl::ui::workerPool();
    cvl::ui::DecodeBudget& budget = cvl::ui::pictureDecoding::budget();
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "the picture gone" : "a new source");
        ASSERT_TRUE(QTest::qWaitFor([&] { return workers->activeThreadCount() == 0 && budget.held() == 0; }, 5000));
        auto stale = std::make_unique<Picture>();
        stale->setNetworkAccessManager(&routed);
        QSignalSpy statuses(stale.get(), &Picture::httpStatus);
        // Less room left than the huge picture's decode at the screen's size takes.
        cvl::test::HeldBudget others(budget.total() - 1024 * 1024);
        ASSERT_TRUE(others.held());
        stale->setSource(QUrl("http://127.0.0.1:8888/huge.png"));
        // Its bytes are in; its decode waits for room on a worker.
        EXPECT_TRUE(QTest::qWaitFor([&] { return workers->activeThreadCount() == 1; }, 5000));
        if (gone)
            stale.reset();
        else
            stale->setSource(QUrl("http://127.0.0.1:8888/missing.png"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return workers->activeThreadCount() == 0; }, 1000));
        others.release();
        QTest::qWait(200);  // time enough for a decode that still wanted the room to take it
        EXPECT_EQ(workers->activeThreadCount(), 0);
        EXPECT_EQ(budget.held(), 0);
        if (!gone) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !stale->isLoading(); }, 5000));
            ASSERT_EQ(statuses.size(), 1);  // the new source's only
            EXPECT_EQ(statuses.at(0).at(0).toInt(), 404);
            EXPECT_TRUE(stale->image().isNull());
        }
    }
}

}  // namespace
