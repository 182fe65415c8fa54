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
    quint16 port() const { return port_; }
    QUrl baseUrl() const;  // "http://127.0.0.1:<port>"

    // One line per gateway message answered: "ListingService1.getListingByID(112) -> 9876 bytes".
    const QStringList& callLog() const { return log_; }
    SampleData& data() { return *data_; }

signals:
    void called(const QString& line);

private:
    QHttpServerResponse gateway(const QHttpServerRequest& request);
    QHttpServerResponse image(const QString& fileName);
    QHttpServerResponse site(const QString& fileName);
    QHttpServerResponse page(const QString& fileName);

    std::unique_ptr<SampleData> data_;
    std::unique_ptr<Gateway> gateway_;
    std::vector<std::unique_ptr<SiteContent>> content_;
    std::unique_ptr<QHttpServer> server_;
    QHash<QString, QByteArray> images_;
    QStringList log_;
    quint16 port_ = 0;
};

}  // namespace cvl::devsite
