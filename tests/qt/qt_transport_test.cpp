#include <gtest/gtest.h>

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSemaphore>
#include <QTcpServer>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <atomic>

#include "platform/remoting/QtTransport.h"

using namespace cvl;

namespace {

// A loopback server that echoes an AMF POST's body (415 for another content type), or answers 500.
class EchoServer {
public:
    EchoServer() {
        server.route("/echo", QHttpServerRequest::Method::Post, [](const QHttpServerRequest& request) {
            if (request.value("Content-Type") != "application/x-amf")
                return QHttpServerResponse(QHttpServerResponse::StatusCode::UnsupportedMediaType);
            return QHttpServerResponse("application/x-amf", request.body());
        });
        server.route("/fail", QHttpServerRequest::Method::Post, [] {
            return QHttpServerResponse(QHttpServerResponse::StatusCode::InternalServerError);
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    QHttpServer server;
    quint16 port = 0;
};

std::optional<HttpReply> postAndWait(QtTransport& transport, const std::string& url, std::vector<std::uint8_t> body) {
    std::optional<HttpReply> reply;
    bool insidePost = true;
    transport.post(url, "application/x-amf", std::move(body), [&](HttpReply r) {
        EXPECT_FALSE(insidePost);
        reply = std::move(r);
    });
    insidePost = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, 10000));
    return reply;
}

}  // namespace

TEST(QtTransport, PostsTheBytesAndHandsBackStatusAndBody) {
    EchoServer server;
    ASSERT_NE(server.port, 0);
    QtTransport transport;
    std::vector<std::uint8_t> body{0x00, 0x03, 0x00, 0xff, 0x11};
    auto reply = postAndWait(transport, server.url("/echo"), body);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_FALSE(reply->networkError);
    EXPECT_EQ(reply->body, body);
}

TEST(QtTransport, HttpErrorsKeepTheirStatus) {
    EchoServer server;
    QtTransport transport;
    auto reply = postAndWait(transport, server.url("/fail"), {1, 2, 3});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 500);
    EXPECT_FALSE(reply->networkError);
}

TEST(QtTransport, RefusedConnectionIsANetworkError) {
    quint16 closedPort;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    QtTransport transport;
    auto reply = postAndWait(transport, "http://127.0.0.1:" + std::to_string(closedPort) + "/gateway.php", {1});
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->networkError);
    EXPECT_EQ(reply->status, 0);
}

TEST(QtTransport, ReplyAfterTheTransportIsGoneIsDropped) {
    EchoServer server;
    bool called = false;
    {
        QtTransport transport;
        transport.post(server.url("/echo"), "application/x-amf", {1}, [&](HttpReply) { called = true; });
    }
    QTest::qWait(200);
    EXPECT_FALSE(called);
}

// Qt's raster painting waits for the global pool on the UI thread: a reply being decoded must
// not hold a thread of it.
TEST(QtTransport, DecodesOffTheEventLoopButNotOnQtsGlobalPool) {
    QThreadPool::globalInstance()->waitForDone();
    QtTransport transport;
    QSemaphore started, release;
    std::atomic<bool> onUiThread = true;
    bool thenOnUiThread = false;
    bool thenRan = false;
    QThread* const ui = QThread::currentThread();
    transport.runOffLoop(
        [&] {
            onUiThread = QThread::currentThread() == ui;
            started.release();
            release.acquire();
        },
        [&] {
            thenRan = true;
            thenOnUiThread = QThread::currentThread() == ui;
        });
    ASSERT_TRUE(started.tryAcquire(1, 5000));
    EXPECT_FALSE(onUiThread);
    EXPECT_EQ(QThreadPool::globalInstance()->activeThreadCount(), 0);
    release.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thenRan; }, 5000));
    EXPECT_TRUE(thenOnUiThread);
}

TEST(QtTransport, ItsWorkerEndsWithIt) {
    std::atomic<bool> firstDone = false, secondRan = false;
    bool thenRan = false;
    {
        QtTransport transport;
        QSemaphore started;
        transport.runOffLoop(
            [&] {
                started.release();
                QThread::msleep(100);
                firstDone = true;
            },
            [&] { thenRan = true; });
        transport.runOffLoop([&] { secondRan = true; }, [&] { thenRan = true; });
        ASSERT_TRUE(started.tryAcquire(1, 5000));
    }
    EXPECT_TRUE(firstDone);    // the work that had started ended before the transport did
    EXPECT_FALSE(secondRan);   // the work that had not was dropped
    QTest::qWait(50);
    EXPECT_FALSE(thenRan);     // and nothing came back for a transport gone
}
