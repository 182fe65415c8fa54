#include "platform/remoting/QtTransport.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace cvl {

QtTransport::QtTransport(QNetworkAccessManager* manager)
    : owned_(manager ? nullptr : std::make_unique<QNetworkAccessManager>()),
      manager_(manager ? manager : owned_.get()) {}

QtTransport::~QtTransport() = default;

void QtTransport::post(const std::string& url, const std::string& contentType, std::vector<std::uint8_t> body,
                       Done done) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(contentType));
    QNetworkReply* reply = manager_->post(
        request, QByteArray(reinterpret_cast<const char*>(body.data()), static_cast<qsizetype>(body.size())));
    // The manager is the context: when it goes, the connection goes with it.
    QObject::connect(reply, &QNetworkReply::finished, manager_, [reply, done = std::move(done)] {
        reply->deleteLater();
        HttpReply out;
        QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            out.status = status.toInt();
            QByteArray bytes = reply->readAll();
            out.body.assign(bytes.begin(), bytes.end());
        } else {
            out.networkError = true;
        }
        done(std::move(out));
    });
}

}  // namespace cvl
