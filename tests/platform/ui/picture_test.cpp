/*
 * Drives a Picture through real HTTP loads and checks the status it reports, the image it holds
 * and the signals it sends. A server shared by the whole suite answers the requests, while each
 * test gets its own network manager and Picture. Tests go through load(), which sets a source,
 * runs the event loop until loading ends and returns the statuses signalled meanwhile. Tests about
 * failed or refused loads swap in another manager before loading.
 */
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <memory>

#include "DevSite.h"
#include "platform/ui/Picture.h"
#include "support/app/routingNetworkAccess.h"

using cvl::ui::Picture;

namespace {

class PictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        site = new cvl::devsite::DevSite();
        ASSERT_NE(site->listen(0), 0);
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
    }
    void SetUp() override { picture.setNetworkAccessManager(&routed); }

    static QUrl image(const QString& file) {
        // The address is fixed, and the manager's origin decides who answers: the same URL gives
        // 200 through `routed` and no answer through a manager aimed at a closed port.
        return QUrl("http://127.0.0.1:8888/custom/domain_1/image_files/" + file);
    }
    // Waits for the load to end; answers the statuses reported.
    QList<int> load(const QUrl& source) {
        // Connected before the source is set, so a status signalled during setSource is caught
        // too.
        QSignalSpy statuses(&picture, &Picture::httpStatus);
        picture.setSource(source);
        // Each wait ends at a signal or after 50 ms, so a load that ends without a status is still
        // noticed. The loop gives up after about 5 seconds without failing, which is why callers
        // check isLoading() where it matters.
        for (int i = 0; i < 100 && picture.isLoading(); ++i) statuses.wait(50);
        QList<int> codes;
        for (const auto& args : statuses) codes << args.at(0).toInt();
        return codes;
    }

    static cvl::devsite::DevSite* site;
    // Reads `site` while the fixture is constructed, so the suite's set-up must have run. Declared
    // before `picture`, it is destroyed after it.
    cvl::test::RoutingNetworkAccessManager routed{site->baseUrl()};
    Picture picture;
};

cvl::devsite::DevSite* PictureTest::site = nullptr;

TEST_F(PictureTest, ReportsTheHttpStatusOfItsLoadOnce) {
    struct Case {
        const char* file;
        int status;
        bool image;
    };
    const Case cases[] = {
        {"1_photo_9001.jpg", 200, true},
        {"1_photo_1.jpg", 404, false},
        {"fail500_photo_9001.jpg", 500, false},
    };
    // One Picture serves all the cases, so the 404 must also clear the image left by the 200.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Comparing whole lists makes a status reported twice fail as well.
        EXPECT_EQ(load(image(c.file)), QList<int>{c.status});
        EXPECT_EQ(picture.status(), c.status);
        EXPECT_EQ(!picture.image().isNull(), c.image);
    }
}

TEST_F(PictureTest, ALoadWithoutAnHttpAnswerReportsNothing) {
    // A loopback port that nobody listens on.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // Read before closing, as a closed server reports port 0.
    const quint16 closedPort = probe.serverPort();
    probe.close();
    cvl::test::RoutingNetworkAccessManager nowhere(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)));
    picture.setNetworkAccessManager(&nowhere);

    EXPECT_TRUE(load(image("1_photo_9001.jpg")).isEmpty());
    EXPECT_FALSE(picture.isLoading());
    EXPECT_EQ(picture.status(), 0);

    EXPECT_TRUE(load(QUrl()).isEmpty());  // no source: nothing is loaded
    EXPECT_FALSE(picture.isLoading());
}

// A source that is not an http or https address loads and reads nothing: no request is made,
// no status reported and no image shown, as for a load that gets no HTTP answer.
TEST_F(PictureTest, OnlyAWebAddressIsLoaded) {
    QTemporaryDir dir;
    const QString local = dir.filePath("photo.jpg");
    // A real picture on disk, so an empty result below can't be put down to a missing file.
    ASSERT_TRUE(QFile::copy(":/src/assets/btn_home.png", local));
    const QString file = QUrl::fromLocalFile(local).toString();
    int requests = 0;
    class Counting : public cvl::test::RoutingNetworkAccessManager {
    public:
        Counting(QUrl origin, int& count) : RoutingNetworkAccessManager(std::move(origin)), count_(count) {}
    protected:
        QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
            ++count_;
            return RoutingNetworkAccessManager::createRequest(op, request, data);
        }
        int& count_;
    } counting(site->baseUrl(), requests);
    picture.setNetworkAccessManager(&counting);

    const QString sources[] = {
        file,
        "FILE" + file.mid(4),
        local,
        "qrc:/src/assets/btn_home.png",
        "data:image/png;base64," + QString::fromLatin1(QByteArray("x").toBase64()),
        "image://rowphoto/" + QString::fromLatin1(QUrl::toPercentEncoding(image("1_photo_9001.jpg").toString())),
        "ftp://127.0.0.1:1/x.jpg",
        "http:/custom/domain_1/image_files/1_photo_9001.jpg",
    };
    for (const QString& source : sources) {
        SCOPED_TRACE(source.toStdString());
        EXPECT_TRUE(load(QUrl(source)).isEmpty());
        EXPECT_FALSE(picture.isLoading());
        EXPECT_EQ(picture.status(), 0);
        EXPECT_TRUE(picture.image().isNull());
        EXPECT_EQ(requests, 0);
    }
    // Shows that the counter does see requests, so the zeros above mean something.
    EXPECT_EQ(load(image("1_photo_9001.jpg")), QList<int>{200});  // over the web it loads
    EXPECT_EQ(requests, 1);
}

TEST_F(PictureTest, ANewSourceDropsTheLoadOnItsWay) {
    // No event loop runs before load() replaces this source; a late 500 from it would show up in
    // the list beside the 200.
    picture.setSource(image("fail500_first.jpg"));
    EXPECT_EQ(load(image("1_photo_9001.jpg")), QList<int>{200});
}

TEST_F(PictureTest, AnErrorAfterAnImageClearsTheImage) {
    load(image("1_photo_9001.jpg"));
    ASSERT_FALSE(picture.image().isNull());
    // Created after the first load, so it counts only the change made by the error.
    QSignalSpy changed(&picture, &Picture::imageChanged);
    load(image("1_photo_1.jpg"));
    EXPECT_TRUE(picture.image().isNull());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(PictureTest, ItsViewInQmlTakesTheImageSize) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Cindervale.Ui\nPictureView {}", QUrl());
    std::unique_ptr<QObject> view(component.create());
    ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    view->setProperty("picture", QVariant::fromValue(&picture));
    EXPECT_EQ(view->property("implicitWidth").toReal(), 0);

    load(image("1_photo_9002.png"));
    // A null image has width 0, which would match a view that never updated.
    ASSERT_FALSE(picture.image().isNull());
    EXPECT_EQ(view->property("implicitWidth").toReal(), picture.image().width());
    EXPECT_EQ(view->property("implicitHeight").toReal(), picture.image().height());
}

}  // namespace
