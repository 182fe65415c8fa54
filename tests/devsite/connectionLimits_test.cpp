// The development site against connections that are held open, send slowly or send too much:
// time-outs close them, a body over the cap is answered 413, and the call log stays bounded.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTcpSocket>
#include <QTest>
#include <memory>
#include <vector>

#include "DevSite.h"
#include "platform/remoting/amf/Amf.h"

using cvl::devsite::DevSite;

namespace {

// Talks to the development site through raw sockets, because an HTTP client would hide how
// connections are held, fed and closed. SetUp gives the site very short time-outs and a small body
// cap, so that each limit is reached within a test. The tests open sockets with connect(), send
// requests with exchange(), and then compare the sockets' states with the site's connection count
// and call log. The sockets rely on the Qt event loop, so every pause has to run events.
class ConnectionLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before listening, so that the first connection is already under these limits. The
        // cap is 64 * 1024 = 65536 bytes, the number that appears in the log lines checked below.
        site.setLimits({.idleTimeoutMs = 300, .readTimeoutMs = 300, .maximumBody = 64 * 1024});
        ASSERT_NE(site.listen(0), 0);
    }

    // The caller owns the socket, and dropping it ends the connection. Inside this class a plain
    // connect() means this function, which is why the signal connections below are written
    // QObject::connect.
    std::unique_ptr<QTcpSocket> connect() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, site.port());
        EXPECT_TRUE(QTest::qWaitFor([&] { return socket->state() == QAbstractSocket::ConnectedState; }, 2000));
        return socket;
    }
    static bool waitClosed(QTcpSocket& socket, int ms) {
        return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
    // Sends the bytes and waits for the whole answer (head and Content-Length bytes), or for
    // the close.
    static QByteArray exchange(QTcpSocket& socket, const QByteArray& bytes) {
        socket.write(bytes);
        QByteArray answer;
        // True once the head, its blank line and the announced body are in. With the blank line at
        // 76 and a length of 20, that is 76 + 4 + 20 = 100 bytes.
        const auto complete = [&] {
            const qsizetype end = answer.indexOf("\r\n\r\n");
            if (end < 0) return false;
            // Header names may come in any case, so the search runs on a lower-case copy. The name
            // with its colon is 15 characters long, and a match behind the head is ignored, which
            // leaves the length at 0.
            const qsizetype at = answer.toLower().indexOf("content-length:");
            const qsizetype eol = answer.indexOf("\r\n", at);
            const qsizetype length = at >= 0 && at < end ? answer.mid(at + 15, eol - at - 15).trimmed().toLongLong() : 0;
            return answer.size() >= end + 4 + length;
        };
        QElapsedTimer clock;
        clock.start();
        while (!complete() && socket.state() == QAbstractSocket::ConnectedState && clock.elapsed() < 3000) {
            QEventLoop loop;
            QObject::connect(&socket, &QTcpSocket::readyRead, &loop, &QEventLoop::quit);
            QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
            // Wakes the loop when nothing arrives, so that the 3 s limit is checked even on a
            // silent connection.
            QTimer::singleShot(100, &loop, &QEventLoop::quit);
            // Bytes that are already here may have been signalled before the loop was connected;
            // waiting for another signal would only lose time.
            if (!socket.bytesAvailable()) loop.exec();
            answer += socket.readAll();
        }
        return answer;
    }
    static QByteArray gatewayRequest() {
        const auto packet = cvl::amf::encodeRequest("ListingService1.getListingByID", "/1", {cvl::Value(std::int32_t(112))});
        const QByteArray body(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));
        return "POST /gateway.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    DevSite site;
};

TEST_F(ConnectionLimitsTest, IdleConnectionsAreClosedAfterTheIdleTimeOutAndCallsStillGetAnswers) {
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 40; ++i) idle.push_back(connect());
    // The site's own count is awaited, because a client socket can be connected before the server
    // side has taken it in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return site.connectionCount() == 40; }, 2000));

    auto caller = connect();
    EXPECT_TRUE(exchange(*caller, gatewayRequest()).startsWith("HTTP/1.1 200"));

    for (auto& s : idle) EXPECT_TRUE(waitClosed(*s, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return site.connectionCount() == 0; }, 2000));
    // At least 40, not exactly: the caller's connection idles out too and can add a line.
    EXPECT_TRUE(site.callLog().filter("idle for 300 ms: closed").size() >= 40);
}

TEST_F(ConnectionLimitsTest, AtItsConnectionCapANewCallerClosesTheLongestIdleConnection) {
    // Time-outs of a minute, far beyond the test's length, leave the connection cap as the one
    // reason for a close.
    site.setLimits({.idleTimeoutMs = 60000, .readTimeoutMs = 60000, .maximumBody = 64 * 1024, .maximumConnections = 10});
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 10; ++i) {
        idle.push_back(connect());
        QTest::qWait(5);  // one after the other: the first is the longest idle
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return site.connectionCount() == 10; }, 2000));

    auto caller = connect();
    EXPECT_TRUE(exchange(*caller, gatewayRequest()).startsWith("HTTP/1.1 200"));  // long before any time-out
    EXPECT_TRUE(waitClosed(*idle.front(), 2000));
    for (std::size_t i = 1; i < idle.size(); ++i) EXPECT_EQ(idle[i]->state(), QAbstractSocket::ConnectedState) << i;
    // Ten minus the one closed plus the caller makes ten again.
    EXPECT_EQ(site.connectionCount(), 10);
}

TEST_F(ConnectionLimitsTest, AConnectionInUseIsKeptAcrossRequestsWithinTheIdleTimeOut) {
    auto socket = connect();
    for (int i = 0; i < 4; ++i) {
        QTest::qWait(150);  // each pause shorter than the idle time-out, together longer
        // Four pauses of 150 ms make 600 ms, twice the idle time-out, so the connection lasts only
        // if a request starts the idle time anew.
        EXPECT_TRUE(exchange(*socket, gatewayRequest()).startsWith("HTTP/1.1 200")) << i;
    }
    EXPECT_EQ(socket->state(), QAbstractSocket::ConnectedState);
}

TEST_F(ConnectionLimitsTest, ASlowSenderIsClosedAfterTheReadTimeOutThoughItKeepsSending) {
    auto socket = connect();
    const QByteArray request = gatewayRequest();
    QElapsedTimer clock;
    clock.start();
    int sent = 0;
    // One byte every 40 ms: never idle for long, but the request would take seconds.
    while (socket->state() == QAbstractSocket::ConnectedState && sent < request.size() && clock.elapsed() < 3000) {
        socket->write(request.mid(sent++, 1));
        QTest::qWait(40);
    }
    EXPECT_EQ(socket->state(), QAbstractSocket::UnconnectedState);
    // The bounds lie loosely around 300 ms. The lower one allows for the clock starting after the
    // connection was made; the upper one shows that arriving bytes do not extend the read
    // time-out.
    EXPECT_GE(clock.elapsed(), 250);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_EQ(site.callLog().filter("request not in after 300 ms: closed").size(), 1);
}

TEST_F(ConnectionLimitsTest, ABodyOverTheCapIsAnswered413AndClosed) {
    const QByteArray head = "POST /gateway.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* status;
    };
    const QByteArray chunk = QByteArray(16 * 1024, 'x');
    QByteArray chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    // Chunk sizes are written in hex: 16384 is "4000". Four chunks reach the cap of 65536 exactly
    // and the fifth passes it. No closing chunk of size 0 is sent, so the refusal cannot wait for
    // the end.
    for (int i = 0; i < 6; ++i) chunked += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    // The last body has exactly 65536 bytes, so a body as large as the cap is still accepted and
    // only a larger one is refused.
    const Case cases[] = {
        // Refused on its announcement: the body is never sent.
        {"announced", head + "Content-Length: 100000000\r\n\r\n", "HTTP/1.1 413"},
        // No length announced: refused once the chunks pass the cap.
        {"chunked", chunked, "HTTP/1.1 413"},
        // Just under the cap: the gateway reads it (and finds no AMF in it).
        {"under the cap", head + "Content-Length: 65536\r\n\r\n" + QByteArray(65536, 'x'), "HTTP/1.1 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto socket = connect();
        const QByteArray answer = exchange(*socket, c.bytes);
        EXPECT_TRUE(answer.startsWith(c.status)) << answer.left(80).toStdString();
        // A close is required after a 413 only; the case with status 400 makes no claim about its
        // connection.
        if (QByteArray(c.status) == "HTTP/1.1 413") {
            EXPECT_TRUE(waitClosed(*socket, 2000));
        }
    }
    EXPECT_EQ(site.callLog().filter("request body over 65536 bytes -> 413").size(), 2);
}

TEST_F(ConnectionLimitsTest, TheCallLogKeepsItsLatestLinesEachBounded) {
    auto socket = connect();
    // A call with many arguments: one long line.
    std::vector<cvl::Value> many(2000, cvl::Value(std::int32_t(1)));
    std::vector<std::uint8_t> packet = cvl::amf::encodeRequest("ListingService1.getListingByID", "/1", many);
    QByteArray body(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));
    const QByteArray longCall = "POST /gateway.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                QByteArray::number(body.size()) + "\r\n\r\n" + body;
    EXPECT_TRUE(exchange(*socket, longCall).startsWith("HTTP/1.1 200"));
    // Stops the test here, because last() must not be called on an empty list.
    ASSERT_FALSE(site.callLog().isEmpty());
    // The cut line has exactly the maximum length and ends in the ellipsis, so the ellipsis counts
    // towards the limit.
    EXPECT_EQ(site.callLog().last().size(), DevSite::maximumLogLineLength);
    EXPECT_TRUE(site.callLog().last().endsWith(QChar(0x2026)));
    // Twenty calls more than the log holds, so the long line and the first short ones must have
    // been dropped.
    for (int i = 0; i < DevSite::maximumLogLines + 20; ++i) {
        const QByteArray answer = exchange(*socket, gatewayRequest());
        ASSERT_TRUE(answer.startsWith("HTTP/1.1 200")) << i;
    }
    EXPECT_EQ(site.callLog().size(), DevSite::maximumLogLines);
    EXPECT_TRUE(site.callLog().last().startsWith("ListingService1.getListingByID(112)"));
    for (const QString& line : site.callLog()) EXPECT_LE(line.size(), DevSite::maximumLogLineLength);
}

}  // namespace
