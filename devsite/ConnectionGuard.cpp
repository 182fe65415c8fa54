#include "ConnectionGuard.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <sys/resource.h>
#include <QTcpSocket>
#include <QTimer>

namespace cvl::devsite {
namespace {

constexpr qsizetype maximumHead = 64 * 1024;  // request line and headers
const QByteArray headEnd = "\r\n\r\n";

// The Content-Length a request head announces, -1 for none.
qint64 announcedLength(const QByteArray& head) {
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed().toLower() != "content-length") continue;
        bool ok = false;
        const qint64 n = line.mid(colon + 1).trimmed().toLongLong(&ok);
        return ok ? n : std::numeric_limits<qint64>::max();
    }
    return -1;
}

// Follows one connection: its timer and the request that is arriving.
class Watch : public QObject {
public:
    Watch(QTcpSocket* socket, const GuardedTcpServer::Limits& limits, GuardedTcpServer* server)
        : QObject(socket), socket_(socket), limits_(limits), server_(server) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &Watch::timedOut);
        // Connected before the HTTP server's own slots: this one sees the bytes first.
        connect(socket, &QTcpSocket::readyRead, this, &Watch::arrived);
        connect(socket, &QTcpSocket::bytesWritten, this, &Watch::written);
        idle();
    }

    QTcpSocket* socket() const { return socket_; }
    bool isOpen() const { return socket_->state() == QAbstractSocket::ConnectedState; }
    bool isIdle() const { return !reading_ && !refused_; }
    qint64 idleSince() const { return idleSince_; }

private:
    void idle() {
        reading_ = false;
        head_.clear();
        headDone_ = false;
        bodyBytes_ = 0;
        idleSince_ = QDeadlineTimer::current().deadline();
        timer_.start(limits_.idleTimeoutMs);
    }

    void arrived() {
        if (refused_) {
            socket_->readAll();  // nothing more reaches the HTTP server
            return;
        }
        if (!reading_) {
            reading_ = true;  // the whole request must arrive within the read time-out
            timer_.start(limits_.readTimeoutMs);
        }
        const QByteArray bytes = socket_->peek(socket_->bytesAvailable());
        if (!headDone_) {
            head_ += bytes;
            const qsizetype end = head_.indexOf(headEnd);
            if (end < 0) {
                if (head_.size() > maximumHead) refuse();
                return;
            }
            headDone_ = true;
            bodyBytes_ = head_.size() - end - headEnd.size();
            head_.truncate(end);
            if (announcedLength(head_) > limits_.maximumBody) return refuse();
        } else {
            bodyBytes_ += bytes.size();
        }
        if (bodyBytes_ > limits_.maximumBody) refuse();
    }

    void written() {
        // The answer has gone out in full: the connection waits for its next request.
        if (!refused_ && socket_->bytesToWrite() == 0) idle();
    }

    void refuse() {
        refused_ = true;
        timer_.start(limits_.readTimeoutMs);
        socket_->readAll();
        const QByteArray body = "Payload Too Large\n";
        socket_->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\nContent-Length: " +
                       QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket_->disconnectFromHost();
        emit server_->refused(QStringLiteral("request body over %1 bytes -> 413").arg(limits_.maximumBody));
    }

    void timedOut() {
        if (!refused_)
            emit server_->refused(reading_ ? QStringLiteral("request not in after %1 ms: closed").arg(limits_.readTimeoutMs)
                                           : QStringLiteral("idle for %1 ms: closed").arg(limits_.idleTimeoutMs));
        socket_->abort();
    }

    QTcpSocket* socket_;
    const GuardedTcpServer::Limits limits_;
    GuardedTcpServer* server_;
    QTimer timer_;
    bool reading_ = false;
    bool refused_ = false;
    bool headDone_ = false;
    QByteArray head_;
    qint64 bodyBytes_ = 0;
    qint64 idleSince_ = 0;
};


}  // namespace

GuardedTcpServer::GuardedTcpServer(QObject* parent) : QTcpServer(parent) {}

int GuardedTcpServer::connectionCount() const {
    int n = 0;
    for (const auto& w : watches_)
        if (w && static_cast<const Watch*>(w.data())->isOpen()) ++n;
    return n;
}

int GuardedTcpServer::maximumConnections() const {
    if (limits_.maximumConnections > 0) return limits_.maximumConnections;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return 1000;
    // What the process may open, less a reserve for its own files.
    return int(std::clamp<rlim_t>(files.rlim_cur, 80, 1064) - 64);
}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    watches_.removeIf([](const QPointer<QObject>& w) { return w.isNull() || !static_cast<Watch*>(w.data())->isOpen(); });
    // At the cap the longest idle connection makes room, so that a new caller is never
    // left waiting for a descriptor.
    if (watches_.size() >= maximumConnections()) {
        Watch* oldest = nullptr;
        for (const auto& p : watches_) {
            auto* w = static_cast<Watch*>(p.data());
            if (w->isIdle() && (!oldest || w->idleSince() < oldest->idleSince())) oldest = w;
        }
        if (oldest) {
            emit refused(QStringLiteral("%1 connections open: closed the longest idle one").arg(watches_.size()));
            oldest->socket()->abort();
        }
    }
    watches_.append(new Watch(socket, limits_, this));
    addPendingConnection(socket);
}

}  // namespace cvl::devsite
