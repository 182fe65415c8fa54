/*
 * Sets up the loopback server: the constructor loads the data, lets the gateway and the content
 * parts register their operations, then ties each URL to a private method or a page builder.
 * Gateway requests go through Gateway::answer and are logged call by call. Pictures and pages are
 * looked up in the sample data or the content parts, and a name none of them knows gets the 404
 * page. Nothing is served until listen() succeeds; setLimits() may come before or after it.
 */
#include "DevSite.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QRegularExpression>

#include "Gateway.h"
#include "Pages.h"
#include "Pictures.h"
#include "SampleData.h"
#include "SiteContent.h"

namespace cvl::devsite {
namespace {

using Status = QHttpServerResponse::StatusCode;
const QByteArray htmlType = "text/html; charset=utf-8";

QHttpServerResponse notFound(const QString& path) {
    return QHttpServerResponse(htmlType, notFoundPage(path), Status::NotFound);
}

}  // namespace

DevSite::DevSite(const QString& dataDirectory, QObject* parent)
    : QObject(parent),
      data_(std::make_unique<SampleData>(dataDirectory)),
      gateway_(std::make_unique<Gateway>(*data_)),
      server_(std::make_unique<QHttpServer>()) {
    // The order matters: image() and page() ask the parts in this order and take the first that
    // knows the file name.
    content_.push_back(makeEventContent(dataDirectory));
    content_.push_back(makeClassifiedContent(dataDirectory));
    content_.push_back(makeCameraContent(dataDirectory));
    content_.push_back(makeRoadContent(dataDirectory));
    // The gateway runs the first operation that matches, so its own, added in its constructor, win
    // over any a part adds under the same names.
    for (const auto& c : content_) c->addOperations(*gateway_);

    for (const char* path : {"/gateway.php", "/cindervalelocal/gateway.php"})
        server_->route(path, QHttpServerRequest::Method::Post,
                       [this](const QHttpServerRequest& r) { return gateway(r); });
    server_->route(QString(imageFolderPath) + "<arg>", QHttpServerRequest::Method::Get,
                   [this](const QString& file) { return image(file); });
    server_->route("/sites/<arg>", QHttpServerRequest::Method::Get,
                   [this](const QString& file) { return site(file); });
    server_->route("/pages/<arg>", QHttpServerRequest::Method::Get,
                   [this](const QString& file) { return page(file); });
    server_->route("/maps", QHttpServerRequest::Method::Get, [](const QHttpServerRequest& r) {
        return QHttpServerResponse(htmlType, mapPage(r.query()));
    });
    server_->route("/", QHttpServerRequest::Method::Get,
                   [this] { return QHttpServerResponse(htmlType, indexPage(*data_)); });
    // Requests that no route matched end here, such as a GET of /gateway.php, which is routed for
    // POST only.
    server_->setMissingHandler([](const QHttpServerRequest& r, QHttpServerResponder&& responder) {
        notFound(r.url().path()).write(std::move(responder));
    });
}

DevSite::~DevSite() = default;

quint16 DevSite::listen(quint16 port) {
    auto tcp = std::make_unique<GuardedTcpServer>();
    // Set before listening, so that the first connection already has them.
    tcp->setLimits(limits_);
    if (!tcp->listen(QHostAddress::LocalHost, port)) return port_ = 0;
    connect(tcp.get(), &GuardedTcpServer::refused, this, &DevSite::log);
    // From here tcp_ is only a view: server_ becomes the parent and deletes the object. When
    // listening fails above, the unique_ptr deletes it instead.
    tcp_ = tcp.release();
    tcp_->setParent(server_.get());
    server_->bind(tcp_);
    port_ = tcp_->serverPort();
    return port_;
}

void DevSite::setLimits(const Limits& limits) {
    limits_ = limits;
    if (tcp_) tcp_->setLimits(limits);
}

void DevSite::log(QString line) {
    if (line.size() > maximumLogLineLength) {
        // Leaves room for the ellipsis: a line of 305 characters is cut to 299 and ends up at 300.
        line.truncate(maximumLogLineLength - 1);
        line += QChar(0x2026);
    }
    while (log_.size() >= maximumLogLines) log_.removeFirst();
    log_ << line;
    emit called(line);
}

QUrl DevSite::baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }

QHttpServerResponse DevSite::gateway(const QHttpServerRequest& request) {
    std::vector<Gateway::Call> calls;
    std::optional<QByteArray> reply = gateway_->answer(request.body(), calls);
    for (const auto& c : calls) {
        log(QStringLiteral("%1%2 -> %3 bytes%4")
                .arg(c.target, c.arguments)
                .arg(c.answerBytes)
                .arg(c.fault ? QStringLiteral(" (fault)") : QString()));
    }
    // No operation has run in this case, so this is the request's only log line. A call that ended
    // in a fault still goes out below as a normal AMF reply.
    if (!reply) {
        log(QStringLiteral("undecodable request of %1 bytes -> 400").arg(request.body().size()));
        return QHttpServerResponse("text/plain", "Bad Request: not an AMF packet\n", Status::BadRequest);
    }
    return QHttpServerResponse("application/x-amf", *reply);
}

QHttpServerResponse DevSite::image(const QString& fileName) {
    if (fileName.startsWith("fail500_"))
        return QHttpServerResponse("text/plain", "Internal Server Error\n", Status::InternalServerError);
    const PictureLook* look = data_->picture(fileName);
    for (auto c = content_.begin(); !look && c != content_.end(); ++c) look = (*c)->picture(fileName);
    if (!look) return notFound(imageFolderPath + fileName);
    // Drawn once per file name and kept. Unknown names have returned above, so they take no room
    // in the cache.
    auto cached = images_.constFind(fileName);
    if (cached == images_.constEnd()) cached = images_.insert(fileName, drawPicture(*look));
    return QHttpServerResponse(look->format == "PNG" ? "image/png" : "image/jpeg", *cached);
}

QHttpServerResponse DevSite::site(const QString& fileName) {
    // "joes-diner.html" looks up "joes-diner", while "Joes.html" does not match and gets the 404
    // page.
    static const QRegularExpression name(QStringLiteral("^([a-z0-9-]+)\\.html$"));
    const auto match = name.match(fileName);
    const SitePage* page = match.hasMatch() ? data_->site(match.captured(1)) : nullptr;
    if (!page) return notFound("/sites/" + fileName);
    return QHttpServerResponse(htmlType, sitePage(*page));
}

QHttpServerResponse DevSite::page(const QString& fileName) {
    for (const auto& c : content_)
        if (std::optional<QByteArray> html = c->page(fileName)) return QHttpServerResponse(htmlType, *html);
    return notFound("/pages/" + fileName);
}

}  // namespace cvl::devsite
