#pragma once
// A small loopback web server that answers as a hostile site would: fixed answers by path
// (a picture that decodes to a huge size, a reply far over any cap), a body announced by
// Content-Length that never comes, an endless body without a length, or a body that trickles in
// slowly. It lives on the thread that makes it; listen() picks an ephemeral port on 127.0.0.1.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <atomic>
#include <memory>

#include "hostilePictures.h"

namespace cvl::test {

class HostileSite : public QObject {
public:
    struct Answer {
        enum Kind { Whole, AnnouncedOnly, Endless, Trickle } kind = Whole;
        int status = 200;
        QByteArray contentType = "application/octet-stream";
        QByteArray body;            // Whole
        qint64 announced = 0;       // AnnouncedOnly, Trickle: the Content-Length sent
    };

    HostileSite() {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) accept(s);
        });
    }
    // Its connections go first, while what they report to is still here.
    ~HostileSite() override { qDeleteAll(findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)); }
    quint16 listen() { return server_.listen(QHostAddress::LocalHost, 0) ? server_.serverPort() : 0; }
    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }

    void serve(const QString& path, Answer answer) { answers_.insert(path, std::move(answer)); }
    // The bytes of Endless bodies written so far, over all connections.
    qint64 endlessBytesWritten() const { return endlessWritten_.load(); }
    // The connections a Trickle body is being written to (16 KB each 50 ms) until the peer closes.
    int trickling() const { return trickling_.load(); }

private:
    void accept(QTcpSocket* socket) {
        socket->setParent(this);
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            const qsizetype end = request->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QByteArray head = request->left(end);
            const qsizetype at = head.toLower().indexOf("content-length:");
            const qint64 length =
                at < 0 ? 0 : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
            if (request->size() < end + 4 + length) return;
            const QByteArray line = head.left(head.indexOf("\r\n"));
            const QString path = QUrl(QString::fromLatin1(line.split(' ').value(1))).path();
            request->remove(0, end + 4 + length);
            respond(socket, path);
        });
    }

    void respond(QTcpSocket* socket, const QString& path) {
        const auto found = answers_.constFind(path);
        if (found == answers_.constEnd()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        const Answer& a = *found;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " Status\r\nContent-Type: " + a.contentType + "\r\n";
        switch (a.kind) {
        case Answer::Whole:
            socket->write(head + "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n\r\n" + a.body);
            break;
        case Answer::AnnouncedOnly:
            socket->write(head + "Content-Length: " + QByteArray::number(a.announced) + "\r\n\r\n" + QByteArray(16, 'x'));
            break;
        case Answer::Endless: {
            socket->write(head + "Connection: close\r\n\r\n");
            // Keeps writing filler while the peer reads, until it closes.
            auto more = [this, socket] {
                if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 256 * 1024) return;
                static const QByteArray filler(64 * 1024, 'x');
                socket->write(filler);
                endlessWritten_ += filler.size();
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
            break;
        }
        case Answer::Trickle: {
            socket->write(head + "Content-Length: " + QByteArray::number(a.announced) + "\r\n\r\n");
            ++trickling_;
            auto* timer = new QTimer(socket);
            auto written = std::make_shared<qint64>(0);
            QObject::connect(timer, &QTimer::timeout, socket, [socket, written, announced = a.announced] {
                const qint64 n = qMin<qint64>(16 * 1024, announced - *written);
                if (n <= 0) return;
                socket->write(QByteArray(n, 'x'));
                *written += n;
            });
            QObject::connect(socket, &QTcpSocket::disconnected, this, [this, timer] {
                timer->stop();
                --trickling_;
            });
            timer->start(50);
            break;
        }
        }
    }

    QTcpServer server_;
    QHash<QString, Answer> answers_;
    std::atomic<qint64> endlessWritten_{0};
    std::atomic<int> trickling_{0};
};

}  // namespace cvl::test
