#pragma once
// The development site: a loopback-only web server that plays the town guide's web site.
//   POST /gateway.php, /cindervalelocal/gateway.php   the AMF remoting gateway
//   GET  /custom/domain_1/image_files/<file>           photos, drawn on demand
//   GET  /maps?...&q=<address>&...                     the map page
//   GET  /sites/<slug>.html                            a business's web page
//   GET  /pages/<file>                                 the other content's pages
//   GET  /                                             an index
#include <memory>
#include <vector>

#include "ConnectionGuard.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>

#ifndef CVL_DEVSITE_DATA_DIR
#define CVL_DEVSITE_DATA_DIR "devsite/data"
#endif

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponse;

namespace cvl::devsite {

class SampleData;
class Gateway;
class SiteContent;

class DevSite : public QObject {
    Q_OBJECT
public:
    // Loads the sample data; throws std::runtime_error when it is missing or malformed.
    explicit DevSite(const QString& dataDirectory = QStringLiteral(CVL_DEVSITE_DATA_DIR),
                     QObject* parent = nullptr);
    ~DevSite() override;

    // Listens on 127.0.0.1 only; port 0 picks a free one. Answers the port, or 0 on failure.
    quint16 listen(quint16 port = 0);

    // The idle and read time-outs and the body cap of the connections accepted from now on.
    using Limits = GuardedTcpServer::Limits;
    void setLimits(const Limits& limits);
    const Limits& limits() const { return limits_; }
    // The connections open now.
    int connectionCount() const { return tcp_ ? tcp_->connectionCount() : 0; }
    quint16 port() const { return port_; }
    QUrl baseUrl() const;  // "http://127.0.0.1:<port>"

    // One line per gateway message answered: "ListingService1.getListingByID(112) -> 9876 bytes",
    // and one per request refused or connection closed. The latest maximumLogLines lines, each
    // at most maximumLogLineLength characters.
    static constexpr qsizetype maximumLogLines = 1000;
    static constexpr qsizetype maximumLogLineLength = 300;
    const QStringList& callLog() const { return log_; }
    SampleData& data() { return *data_; }

signals:
    void called(const QString& line);

private:
    QHttpServerResponse gateway(const QHttpServerRequest& request);
    QHttpServerResponse image(const QString& fileName);
    QHttpServerResponse site(const QString& fileName);
    QHttpServerResponse page(const QString& fileName);
    void log(QString line);

    std::unique_ptr<SampleData> data_;
    std::unique_ptr<Gateway> gateway_;
    std::vector<std::unique_ptr<SiteContent>> content_;
    std::unique_ptr<QHttpServer> server_;
    GuardedTcpServer* tcp_ = nullptr;  // owned by server_
    Limits limits_;
    QHash<QString, QByteArray> images_;
    QStringList log_;
    quint16 port_ = 0;
};

}  // namespace cvl::devsite
