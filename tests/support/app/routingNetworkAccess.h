#pragma once
// A network access manager that sends every http and https request to one loopback origin (a
// development site on an ephemeral port), whatever host and port the request names. Any other
// request (file:, data:, qrc: ..., or one naming no host) is left to QNetworkAccessManager as it
// is, so that a test sees what the app's own manager does with it.
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace cvl::test {

class RoutingNetworkAccessManager : public QNetworkAccessManager {
public:
    explicit RoutingNetworkAccessManager(QUrl origin, QObject* parent = nullptr)
        : QNetworkAccessManager(parent), origin_(std::move(origin)) {}

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        QUrl url = request.url();
        if ((url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) || url.host().isEmpty())
            return QNetworkAccessManager::createRequest(op, request, data);
        url.setScheme(origin_.scheme());
        url.setHost(origin_.host());
        url.setPort(origin_.port());
        QNetworkRequest routed(request);
        routed.setUrl(url);
        return QNetworkAccessManager::createRequest(op, routed, data);
    }

private:
    QUrl origin_;
};

}  // namespace cvl::test
