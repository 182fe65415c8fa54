#include <gtest/gtest.h>

#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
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

// A loopback server that takes each request and answers it only when told: 200 and a body.
class LateServer {
public:
    LateServer() {
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connections << socket;
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { received += socket->readAll(); });
            }
        });
        server.listen(QHostAddress::LocalHost, 0);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/gateway.php"; }
    // The request's head and its body of `length` bytes have come.
    bool waitForRequest(int length) {
        return QTest::qWaitFor([&] {
            const qsizetype head = received.indexOf("\r\n\r\n");
            return head >= 0 && received.size() >= head + 4 + length;
        }, 5000);
    }
    void answer() {
        for (QTcpSocket* socket : std::as_const(connections)) {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState) continue;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/x-amf\r\nContent-Length: 2\r\n\r\nok");
            socket->flush();
        }
    }
    // Every connection has been closed by the client.
    bool allClosed() const {
        for (QTcpSocket* socket : std::as_const(connections))
            if (socket && socket->state() == QAbstractSocket::ConnectedState) return false;
        return !connections.isEmpty();
    }

    QTcpServer server;
    QList<QPointer<QTcpSocket>> connections;
    QByteArray received;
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

// The app hands its transport a manager that outlives it: a reply that comes after the
// transport is gone reaches no handler, and the request is aborted rather than left running.
TEST(QtTransport, AReplyOfAGivenManagerAfterTheTransportIsGoneRunsNoHandler) {
    LateServer server;
    ASSERT_TRUE(server.server.isListening());
    QNetworkAccessManager manager;
    QList<QNetworkReply::NetworkError> finished;
    QPointer<QNetworkReply> reply;
    QObject::connect(&manager, &QNetworkAccessManager::finished, [&](QNetworkReply* r) {
        finished << r->error();
        reply = r;
    });
    bool called = false;
    auto transport = std::make_unique<QtTransport>(&manager);
    transport->post(server.url(), "application/x-amf", {1, 2, 3}, [&](HttpReply r) {
        called = true;
        ADD_FAILURE() << "a handler ran after its transport, status " << r.status;
    });
    ASSERT_TRUE(server.waitForRequest(3));  // on its way

    transport.reset();
    server.answer();  // the whole reply comes after the transport
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, 5000));
    EXPECT_EQ(finished, QList{QNetworkReply::OperationCanceledError});
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.allClosed(); }, 5000));  // the client hung up
    EXPECT_TRUE(QTest::qWaitFor([&] { return reply.isNull(); }, 5000));       // and the reply is deleted
    QTest::qWait(100);
    EXPECT_FALSE(called);
}

// A reply decoded on the transport's worker (as the gateway client does) when the transport
// goes: the decoding under way ends first, and nothing comes back.
TEST(QtTransport, AReplyBeingDecodedWhenTheTransportGoesBringsNothingBack) {
    EchoServer server;
    QNetworkAccessManager manager;
    auto transport = std::make_shared<QtTransport>(&manager);
    std::weak_ptr<QtTransport> via = transport;
    QSemaphore started;
    std::atomic<bool> decoded = false;
    bool thenRan = false;
    transport->post(server.url("/echo"), "application/x-amf", {1, 2, 3}, [&, via](HttpReply reply) {
        const std::shared_ptr<QtTransport> t = via.lock();
        ASSERT_TRUE(t);
        t->runOffLoop(
            [&, body = std::move(reply.body)] {
                started.release();
                QThread::msleep(100);
                decoded = body.size() == 3;
            },
            [&] { thenRan = true; });
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.available() > 0; }, 5000));
    transport.reset();
    EXPECT_TRUE(decoded);
    QTest::qWait(100);
    EXPECT_FALSE(thenRan);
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
