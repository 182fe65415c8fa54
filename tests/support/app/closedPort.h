#pragma once
// Keeps the tests off the build-time hosts (the site, the map service and the development
// machine's port 8888, where a development site may be running): by default, requests for them
// go to a loopback port that nobody listens on. A test with a site of its own routes them there
// on top of this (SiteRouting, RoutingNetworkAccessManager, WebViewRouting, a transport).
//
// The tests' main puts these in place for the whole run (ClosedPortRouting there). Requests for
// any other host (a test's own site) pass as they are.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlNetworkAccessManagerFactory>
#include <QSet>
#include <QString>
#include <QUrl>
#include <memory>

#include "cvl_settings.h"
#include "platform/remoting/QtTransport.h"
#include "platform/remoting/RewritingTransport.h"

namespace cvl::test {

// A loopback port held bound and never listened on for the whole run: a connection to it is
// refused at once, and no other process can listen there meanwhile.
inline quint16 closedLoopbackPort() {
    static const quint16 port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            qFatal("no loopback port to hold closed");
        return ntohs(address.sin_port);  // the socket stays open until the process ends
    }();
    return port;
}

inline QUrl closedOrigin() { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedLoopbackPort())); }

// The build-time hosts as URLs name them ("host" or "host:port").
inline const QSet<QString>& buildTimeHosts() {
    static const QSet<QString> hosts{QString::fromLatin1(settings::siteHost), QString::fromLatin1(settings::mapHost),
                                     QString::fromLatin1(settings::devHost) + QStringLiteral(":8888")};
    return hosts;
}

// An http or https URL for one of the build-time hosts.
inline bool isBuildTimeHost(const QUrl& url) {
    return (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           buildTimeHosts().contains(url.authority());
}

// Sends the requests for the build-time hosts to the closed port, and the others as they are.
class ClosedPortNetworkAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        if (!isBuildTimeHost(request.url())) return QNetworkAccessManager::createRequest(op, request, data);
        QUrl url = request.url();
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(closedLoopbackPort());
        QNetworkRequest routed(request);
        routed.setUrl(url);
        return QNetworkAccessManager::createRequest(op, routed, data);
    }
};

class ClosedPortNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return new ClosedPortNetworkAccessManager(parent); }
};

class ClosedPortTransport : public Transport {
public:
    void post(const std::string& url, const std::string& contentType, std::vector<std::uint8_t> body,
              Done done) override {
        const bool buildTime = isBuildTimeHost(QUrl(QString::fromStdString(url)));
        inner_.post(buildTime ? closed_.rewrite(url) : url, contentType, std::move(body), std::move(done));
    }
    void runOffLoop(std::function<void()> work, std::function<void()> then) override {
        inner_.runOffLoop(std::move(work), std::move(then));
    }

private:
    QtTransport inner_;
    RewritingTransport closed_{nullptr, closedOrigin().toString().toStdString()};
};

// Picture's default manager for the tests that set none of their own (first made by the
// tests' main; it goes with the application).
inline QNetworkAccessManager* closedPortPictures() {
    static ClosedPortNetworkAccessManager* manager = new ClosedPortNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

}  // namespace cvl::test
