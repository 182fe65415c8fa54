#pragma once
// The development site's listening socket. It watches every connection before the HTTP server
// reads it: a connection idle for longer than the idle time-out, or one whose request has not
// arrived in full within the read time-out, is closed; a request whose body passes the body
// cap (announced by Content-Length or while it arrives) is answered 413 and closed. At its
// connection cap (by default what the open-file limit leaves, less a reserve) a new
// connection closes the longest idle one, so that callers get an answer while the rest wait.
#include <QList>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

namespace cvl::devsite {

class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    struct Limits {
        int idleTimeoutMs = 10000;
        int readTimeoutMs = 10000;
        qint64 maximumBody = 1024 * 1024;
        int maximumConnections = 0;  // 0: the open-file limit less 64, at most 1000
    };

    explicit GuardedTcpServer(QObject* parent = nullptr);

    // For the connections accepted after the call.
    void setLimits(const Limits& limits) { limits_ = limits; }
    const Limits& limits() const { return limits_; }
    // The connections open now.
    int connectionCount() const;
    int maximumConnections() const;

signals:
    // A request refused for its size (413), or a connection closed by a time-out.
    void refused(const QString& line);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    Limits limits_;
    QList<QPointer<QObject>> watches_;  // one per connection, each a child of its socket
};

}  // namespace cvl::devsite
