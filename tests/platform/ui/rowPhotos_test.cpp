// Row photos through their provider: the image URL names the photo exactly, a photo is decoded
// scaled down to its requested size with its proportions kept (never up), and in a list every
// shown row's photo is fetched once (ahead of its row, then taken by it), a missing one failing;
// photos given up or never taken leave nothing behind, a provider going gives up its photos at
// once, and each engine fetches on its own.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QNetworkReply>
#include <QQmlNetworkAccessManagerFactory>
#include <QSemaphore>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>
#include <atomic>
#include <map>

#include "platform/ui/RowPhotos.h"
#include "support/app/devSiteScreenTest.h"
#include "support/app/heldBudget.h"
#include "support/app/hostileSite.h"
#include "support/app/routingNetworkAccess.h"
#include "support/app/uiTestSupport.h"
#include "valueObjects/ListingCategory.h"

namespace cvl::test {
namespace {

using ui::RowPhotoProvider;
using ui::RowPhotos;

// The id Qt hands the provider for an image URL.
QString providerId(const QUrl& image) { return image.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1); }

TEST(RowPhotos, AnHttpPhotoLoadsThroughTheProviderUnderItsExactUrl) {
    for (const char* text : {"http://127.0.0.1:8888/custom/domain_1/image_files/1_photo_7.png",
                             "https://example.test/a%20b/c.jpg?size=2&x=%25#top",
                             "http://127.0.0.1/%C3%A9t%C3%A9/photo_1.gif"}) {
        SCOPED_TRACE(text);
        const QUrl photo = QUrl::fromEncoded(text);
        const QUrl image = RowPhotos::pictureUrl(photo);
        EXPECT_EQ(image.scheme(), "image");
        EXPECT_EQ(image.host(), RowPhotoProvider::id);
        EXPECT_EQ(RowPhotos::photoUrl(providerId(image)), photo);
    }
    // The app's own pictures (a fixed list's thumbnails) load as they are; nothing else does.
    EXPECT_EQ(RowPhotos::pictureUrl(QUrl("qrc:/src/assets/icons/rightarrow.gif")),
              QUrl("qrc:/src/assets/icons/rightarrow.gif"));
    for (const char* text : {"file:///tmp/x.png", "FILE:///tmp/x.png", "data:image/png;base64,iVBORw0KGgo=",
                             "image://rowphoto/http%3A%2F%2F127.0.0.1%2Fx.png", "ftp://127.0.0.1/x.png",
                             "assets/icons/rightarrow.gif", "//127.0.0.1/x.png", "http:/x.png", ""}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(RowPhotos::pictureUrl(QUrl(text)).isEmpty());
    }
}

// What the provider's ids name: only an http or https address is a photo.
TEST(RowPhotos, AnIdNamingAnythingButAWebAddressNamesNoPhoto) {
    for (const char* photo : {"file:///etc/passwd", "File:///etc/passwd", "data:image/png;base64,iVBORw0KGgo=",
                              "qrc:/src/assets/icons/rightarrow.gif", "image://rowphoto/http%3A%2F%2F127.0.0.1%2Fx.png",
                              "/etc/passwd", "http:/etc/passwd"}) {
        SCOPED_TRACE(photo);
        EXPECT_TRUE(RowPhotos::photoUrl(QString::fromLatin1(QUrl::toPercentEncoding(photo))).isEmpty());
    }
}

QByteArray png(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(RowPhotos, APhotoIsDecodedScaledDownToItsRequestedSizeKeepingItsProportions) {
    struct Case {
        QSize photo, requested, decoded;
    } cases[] = {
        {{400, 200}, {100, 100}, {100, 50}},  // the width bounds
        {{200, 400}, {100, 100}, {50, 100}},  // the height bounds
        {{40, 20}, {100, 100}, {40, 20}},     // never scaled up
        {{400, 200}, {0, 50}, {100, 50}},     // a height alone
        {{400, 200}, {0, 0}, {400, 200}},     // no bound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.photo.width() << "x" << c.photo.height() << " in "
                                        << c.requested.width() << "x" << c.requested.height());
        EXPECT_EQ(RowPhotoProvider::decode(png(c.photo), c.requested).size(), c.decoded);
    }
    EXPECT_EQ(RowPhotoProvider::decode(hugePng(5600, 5600), {100, 50}).size(), QSize(50, 50));  // decoded small
    EXPECT_TRUE(RowPhotoProvider::decode("not a picture", {50, 50}).isNull());
    EXPECT_TRUE(RowPhotoProvider::decode({}, {50, 50}).isNull());
}

// Counts the requests of every manager it makes, by path, and the replies finished. Once
// retired (its engine gone), any use of it or of its managers is counted apart.
class CountingFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit CountingFactory(QUrl origin) : origin_(std::move(origin)) {}
    QNetworkAccessManager* create(QObject* parent) override {
        if (retired_) ++usesAfterRetired_;
        return new Manager(this, origin_, parent);
    }
    int requests(const QString& path) {
        QMutexLocker lock(&mutex_);
        return counts_[path];
    }
    int finished() const { return finished_; }
    void retire() { retired_ = true; }
    int usesAfterRetired() const { return usesAfterRetired_; }

private:
    class Manager : public RoutingNetworkAccessManager {
    public:
        Manager(CountingFactory* counts, QUrl origin, QObject* parent)
            : RoutingNetworkAccessManager(std::move(origin), parent), counts_(counts) {
            connect(this, &QNetworkAccessManager::finished, [counts] { ++counts->finished_; });
        }

    protected:
        QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
            if (counts_->retired_) ++counts_->usesAfterRetired_;
            {
                QMutexLocker lock(&counts_->mutex_);
                ++counts_->counts_[request.url().path()];
            }
            return RoutingNetworkAccessManager::createRequest(op, request, data);
        }
        CountingFactory* counts_;
    };
    const QUrl origin_;
    QMutex mutex_;
    std::map<QString, int> counts_;
    std::atomic<int> finished_{0};
    std::atomic<bool> retired_{false};
    std::atomic<int> usesAfterRetired_{0};
};

// The ids of this process's threads with that name. A thread names itself once it runs, and one
// waited for may still be there for a moment: tests wait for the threads they start or end.
QSet<QString> threadsNamed(const QByteArray& name) {
    QSet<QString> found;
    for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm("/proc/self/task/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name) found.insert(task);
    }
    return found;
}
// The threads with that name that were not among `before`.
QSet<QString> threadsNamedSince(const QByteArray& name, const QSet<QString>& before) {
    return threadsNamed(name) - before;
}

// Keeps every thread of a pool busy, so that what is started on it waits, until released.
class PoolHold {
public:
    explicit PoolHold(QThreadPool* pool) : threads_(pool->maxThreadCount()) {
        for (int i = 0; i < threads_; ++i) pool->start([this] { gate_.acquire(); });
    }
    ~PoolHold() { release(); }
    void release() {
        if (threads_ == 0) return;
        gate_.release(threads_);
        threads_ = 0;
    }

private:
    int threads_;
    QSemaphore gate_;
};

class RowPhotosInAList : public StageScreenTest {
protected:
    static void SetUpTestSuite() {
        StageScreenTest::SetUpTestSuite();
        site = new HostileSite;
        ASSERT_NE(site->listen(), 0);
        for (int i = 1; i <= 5; ++i)
            site->serve(photoPath(i), {.contentType = "image/png", .body = png({120 + i, 90})});
        // A photo whose body comes a little at a time, for as long as it is read.
        site->serve("/slow/photo.png", {.kind = HostileSite::Answer::Trickle, .contentType = "image/png",
                                        .announced = 8 * 1024 * 1024});
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
        StageScreenTest::TearDownTestSuite();
    }
    static QString photoPath(int thumb) { return QStringLiteral("/custom/domain_1/image_files/1_photo_%1.png").arg(thumb); }
    void SetUp() override {
        StageScreenTest::SetUp();
        loadStage(&images);
    }

    // Six listings; the sixth one's photo is missing.
    static std::vector<Value> listings() {
        std::vector<Value> listings;
        for (int i = 1; i <= 6; ++i)
            listings.push_back(gatewayObject({{"title", Value("Listing " + std::to_string(i))}, {"prefix", Value("1_")},
                                              {"thumb_id", Value(i)}, {"type", Value("png")}}));
        return listings;
    }
    // Shows the listing results and answers the call for them with these listings.
    void showListings(std::vector<Value> records) {
        auto sub = std::make_shared<ListingCategory>();
        sub->id(21);
        navigator.pushView("listingResults", Value(sub));
        transport->replyResult(requestsTo("ListingService1.getListingByID").back(), gatewayList(std::move(records)));
        QCoreApplication::processEvents();
    }
    // The status of the row's icon picture (an Image's status), -1 for no such row.
    int iconStatus(int row) const {
        QQuickItem* r = findItem(item("list"), QStringLiteral("row%1").arg(row));
        QQuickItem* icon = r ? findItem(r, "rowIcon") : nullptr;
        return icon ? icon->property("status").toInt() : -1;
    }

    static inline HostileSite* site = nullptr;
    CountingFactory images{site->baseUrl()};
    CountingFactory nextImages{site->baseUrl()};  // a later engine's
};

TEST_F(RowPhotosInAList, EveryShownRowsPhotoIsFetchedOnceAndAMissingOneFails) {
    showListings(listings());
    QQuickItem* list = item("list");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return iconStatus(5) == 3; }, 10000));  // Image.Error
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int row = 0; row < 5; ++row)
            if (iconStatus(row) != 1) return false;  // Image.Ready
        return true;
    }, 10000));
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(images.requests(photoPath(i)), 1);
    }
    QQuickItem* icon = findItem(findItem(list, "row2"), "rowIcon");
    EXPECT_EQ(icon->property("source").toUrl().path(), photoPath(3));  // the photo's own URL
}

TEST_F(RowPhotosInAList, PhotosGivenUpWhileTheyWaitLeaveNothingAndTheNextEngineFetchesOnItsOwn) {
    const QSet<QString> threadsBefore = threadsNamed("row photos");
    ASSERT_EQ(RowPhotoProvider::liveLoads(), 0);
    ASSERT_EQ(RowPhotoProvider::liveResponses(), 0);
    auto sub = std::make_shared<ListingCategory>();
    sub->id(21);
    navigator.pushView("listingResults", Value(sub));  // the list, its provider with it
    QCoreApplication::processEvents();
    auto* provider = static_cast<RowPhotoProvider*>(stage->engine()->imageProvider(RowPhotoProvider::id));
    ASSERT_NE(provider, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return threadsNamedSince("row photos", threadsBefore).size() == 1; }, 5000));

    {
        PoolHold hold(provider->decoders());
        transport->replyResult(onlyRequestTo("ListingService1.getListingByID"), gatewayList(listings()));
        QCoreApplication::processEvents();
        // Every photo is in, five wait for their decoding while their rows show them loading.
        ASSERT_TRUE(QTest::qWaitFor([&] { return images.finished() == 6; }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (int row = 0; row < 5; ++row)
                if (iconStatus(row) != 2) return false;  // Image.Loading
            return iconStatus(5) == 3;                   // Image.Error
        }, 10000));
        // (an Image shows loading before the image loader's thread asks the provider)
        EXPECT_TRUE(QTest::qWaitFor([] { return RowPhotoProvider::liveResponses() == 5; }, 5000));

        navigator.clear();  // the user leaves the list
        processDeferredDeletes();
        // Given up, they finish without waiting for their decoding, and Qt deletes them.
        EXPECT_TRUE(QTest::qWaitFor([] { return RowPhotoProvider::liveResponses() == 0; }, 5000));
    }
    stage.reset();
    images.retire();
    // (a thread waited for may still show for a moment)
    EXPECT_TRUE(QTest::qWaitFor([&] { return threadsNamedSince("row photos", threadsBefore).isEmpty(); }, 2000));
    EXPECT_EQ(RowPhotoProvider::liveResponses(), 0);
    EXPECT_EQ(RowPhotoProvider::liveLoads(), 0);

    // A later engine's list fetches its photos ahead through its own factory only.
    loadStage(&nextImages);
    showListings(listings());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int row = 0; row < 5; ++row)
            if (iconStatus(row) != 1) return false;  // Image.Ready
        return true;
    }, 10000));
    EXPECT_EQ(nextImages.requests(photoPath(1)), 1);
    EXPECT_EQ(images.usesAfterRetired(), 0);
}

// A photo asked of the provider by an id that names a local file, data or the app's own
// resources fails at once: nothing is fetched, read or decoded, and nothing is fetched ahead.
TEST_F(RowPhotosInAList, TheProviderFetchesNothingButWebAddresses) {
    QTemporaryDir dir;
    const QString local = dir.filePath("photo.png");
    {
        QFile file(local);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png({40, 30}));
    }
    const QString photos[] = {
        QUrl::fromLocalFile(local).toString(),
        "FILE://" + QUrl::fromLocalFile(local).path(),
        "data:image/png;base64," + QString::fromLatin1(png({40, 30}).toBase64()),
        "qrc:/src/assets/icons/rightarrow.gif",
        "image://rowphoto/" + QString::fromLatin1(QUrl::toPercentEncoding("http://127.0.0.1:8888" + photoPath(1))),
        local,
    };
    CountingFactory factory{site->baseUrl()};
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&factory);
    RowPhotoProvider provider(&engine);
    QList<QUrl> ahead;
    for (const QString& photo : photos) ahead << QUrl(photo);
    provider.fetchAhead(ahead, {60, 45});
    for (const QString& photo : photos) {
        SCOPED_TRACE(photo.left(80).toStdString());
        std::unique_ptr<QQuickImageResponse> response(
            provider.requestImageResponse(QString::fromLatin1(QUrl::toPercentEncoding(photo)), {60, 45}));
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        ASSERT_TRUE(finished.wait(5000));
        EXPECT_FALSE(response->errorString().isEmpty());
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        EXPECT_TRUE(!texture || texture->image().isNull());
    }
    provider.decoders()->waitForDone();
    EXPECT_EQ(factory.finished(), 0);
    EXPECT_EQ(factory.requests(photoPath(1)), 0);
    EXPECT_EQ(factory.requests(local), 0);
}

TEST_F(RowPhotosInAList, PhotosFetchedAheadAndNeverTakenGoWithTheirProvider) {
    CountingFactory factory{site->baseUrl()};
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&factory);
    const QSet<QString> threadsBefore = threadsNamed("row photos");
    auto provider = std::make_unique<RowPhotoProvider>(&engine);
    QList<QUrl> photos;
    for (int i = 1; i <= 5; ++i) photos << QUrl("http://127.0.0.1:8888" + photoPath(i));
    provider->fetchAhead(photos, {60, 45});
    ASSERT_TRUE(QTest::qWaitFor([&] { return factory.finished() == 5; }, 10000));
    provider->decoders()->waitForDone();
    EXPECT_EQ(RowPhotoProvider::liveLoads(), 5);  // decoded, kept for rows about to ask
    provider.reset();
    EXPECT_EQ(RowPhotoProvider::liveLoads(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return threadsNamedSince("row photos", threadsBefore).isEmpty(); }, 2000));
}

TEST_F(RowPhotosInAList, PhotosFetchedAheadAndWaitingForRoomGiveUpAtOnceWhenTheirProviderGoes) {
    CountingFactory factory{site->baseUrl()};
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&factory);
    auto provider = std::make_unique<RowPhotoProvider>(&engine);
    // Other decodes hold all but a little room, less than any of these photos needs.
    HeldBudget others(ui::pictureDecoding::budget().total() - 64 * 1024);
    ASSERT_TRUE(others.held());
    QList<QUrl> photos;
    for (int i = 1; i <= 5; ++i) photos << QUrl("http://127.0.0.1:8888" + photoPath(i));
    photos << QUrl("http://127.0.0.1:8888/slow/photo.png");
    provider->fetchAhead(photos, {60, 45});
    // Five photos in, their decodes waiting for room; the sixth on its way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return factory.finished() == 5; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return provider->decoders()->activeThreadCount() == 5; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return site->trickling() == 1; }, 5000));

    QElapsedTimer timer;
    timer.start();
    provider.reset();
    EXPECT_LE(timer.elapsed(), givenUpWaitMs);
    EXPECT_TRUE(others.held());  // it did not wait for the room
    EXPECT_EQ(RowPhotoProvider::liveLoads(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return site->trickling() == 0; }, 2000));
}

TEST_F(RowPhotosInAList, APhotoFetchedAheadAndDroppedForNewerOnesStopsDownloading) {
    CountingFactory factory{site->baseUrl()};
    QQmlEngine engine;
    engine.setNetworkAccessManagerFactory(&factory);
    auto provider = std::make_unique<RowPhotoProvider>(&engine);
    provider->fetchAhead({QUrl("http://127.0.0.1:8888/slow/photo.png")}, {60, 45});
    ASSERT_TRUE(QTest::qWaitFor([&] { return site->trickling() == 1; }, 5000));
    // As many newer photos as are kept: the slow one is the oldest beyond the cap.
    QList<QUrl> newer;
    for (std::size_t i = 0; i < RowPhotoProvider::maximumAhead; ++i)
        newer << QUrl(QStringLiteral("http://127.0.0.1:8888/none/%1.png").arg(i));
    provider->fetchAhead(newer, {60, 45});
    EXPECT_TRUE(QTest::qWaitFor([&] { return site->trickling() == 0; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return RowPhotoProvider::liveLoads() == int(RowPhotoProvider::maximumAhead); }, 5000));
    provider.reset();
    EXPECT_EQ(RowPhotoProvider::liveLoads(), 0);
}

}  // namespace
}  // namespace cvl::test
