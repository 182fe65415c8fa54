// Row photos through their provider: the image URL names the photo exactly, a photo is decoded
// scaled down to its requested size with its proportions kept (never up), and in a list every
// shown row's photo is fetched once (ahead of its row, then taken by it), a missing one failing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QNetworkReply>
#include <QQmlNetworkAccessManagerFactory>
#include <map>

#include "platform/ui/RowPhotos.h"
#include "support/app/devSiteScreenTest.h"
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
    for (const char* text : {"qrc:/src/assets/icons/rightarrow.gif", "file:///tmp/x.png", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RowPhotos::pictureUrl(QUrl(text)), QUrl(text));  // loaded as they are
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

// Counts the requests of every manager it makes, by path.
class CountingFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit CountingFactory(QUrl origin) : origin_(std::move(origin)) {}
    QNetworkAccessManager* create(QObject* parent) override { return new Manager(this, origin_, parent); }
    int requests(const QString& path) {
        QMutexLocker lock(&mutex_);
        return counts_[path];
    }

private:
    class Manager : public RoutingNetworkAccessManager {
    public:
        Manager(CountingFactory* counts, QUrl origin, QObject* parent)
            : RoutingNetworkAccessManager(std::move(origin), parent), counts_(counts) {}

    protected:
        QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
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
};

class RowPhotosInAList : public StageScreenTest {
protected:
    static void SetUpTestSuite() {
        StageScreenTest::SetUpTestSuite();
        site = new HostileSite;
        ASSERT_NE(site->listen(), 0);
        for (int i = 1; i <= 5; ++i)
            site->serve(photoPath(i), {.contentType = "image/png", .body = png({120 + i, 90})});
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

    static inline HostileSite* site = nullptr;
    CountingFactory images{site->baseUrl()};
};

TEST_F(RowPhotosInAList, EveryShownRowsPhotoIsFetchedOnceAndAMissingOneFails) {
    std::vector<Value> listings;
    for (int i = 1; i <= 6; ++i)  // photo 6 is missing
        listings.push_back(gatewayObject({{"title", Value("Listing " + std::to_string(i))}, {"prefix", Value("1_")},
                                          {"thumb_id", Value(i)}, {"type", Value("png")}}));
    auto sub = std::make_shared<ListingCategory>();
    sub->id(21);
    navigator.pushView("listingResults", Value(sub));
    transport->replyResult(onlyRequestTo("ListingService1.getListingByID"), gatewayList(std::move(listings)));
    QCoreApplication::processEvents();
    QQuickItem* list = item("list");
    ASSERT_NE(list, nullptr);
    const auto status = [&](int row) {
        QQuickItem* r = findItem(list, QStringLiteral("row%1").arg(row));
        QQuickItem* icon = r ? findItem(r, "rowIcon") : nullptr;
        return icon ? icon->property("status").toInt() : -1;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return status(5) == 3; }, 10000));  // Image.Error
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int row = 0; row < 5; ++row)
            if (status(row) != 1) return false;  // Image.Ready
        return true;
    }, 10000));
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(images.requests(photoPath(i)), 1);
    }
    QQuickItem* icon = findItem(findItem(list, "row2"), "rowIcon");
    EXPECT_EQ(icon->property("source").toUrl().path(), photoPath(3));  // the photo's own URL
}

}  // namespace
}  // namespace cvl::test
