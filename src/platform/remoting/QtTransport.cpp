/*
 * Posts each request through the network access manager and hands the outcome to `done` from the
 * reply's finished handler, on the event loop. Two size checks share one flag with that handler,
 * which reports a reply over the cap, an HTTP answer or a network error. Decoding work goes to a
 * single worker thread, whose follow-up is queued back to the application object. Handlers of
 * replies end with their context object, follow-ups with a weak token, so neither reaches a
 * transport that is gone.
 */
#include "platform/remoting/QtTransport.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>
#include <QUrl>

namespace cvl {

QtTransport::QtTransport(QNetworkAccessManager* manager)
    : owned_(manager ? nullptr : std::make_unique<QNetworkAccessManager>()),
      manager_(manager ? manager : owned_.get()), handlers_(std::make_unique<QObject>()) {}

QtTransport::~QtTransport() {
    // No handler runs from here on, and the replies on their way stop (a given manager lives on).
    handlers_.reset();
    // A QPointer turns null when its reply was deleted elsewhere, for instance along with a given
    // manager.
    for (const QPointer<QNetworkReply>& reply : std::as_const(pending_)) {
        if (!reply) continue;
        reply->abort();
        reply->deleteLater();
    }
    if (!workers_) return;
    workers_->clear();
    // clear() has dropped the queued work, so this waits for the running one at most; a follow-up
    // it queues meanwhile finds the token expired.
    workers_->waitForDone();
}

void QtTransport::post(const std::string& url, const std::string& contentType, std::vector<std::uint8_t> body,
                       Done done) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(contentType));
    QNetworkReply* reply = manager_->post(
        request, QByteArray(reinterpret_cast<const char*>(body.data()), static_cast<qsizetype>(body.size())));

    // The reply holds little more than the cap (the network waits for it to be read), enough
    // to pass it.
    reply->setReadBufferSize(qint64(maximumReplyBytes) + 1024 * 1024);
    // A body over the cap, announced or arriving, stops the reply at once.
    auto tooLarge = std::make_shared<bool>(false);
    // Nothing reads the reply before it finishes, so bytesAvailable() is the whole body so far:
    // 8388608 bytes pass, one more aborts. The second test catches a body that came without a
    // Content-Length.
    auto check = [reply, tooLarge] {
        if (*tooLarge) return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const bool announced = length.isValid() && length.toULongLong() > maximumReplyBytes;
        if (!announced && static_cast<std::uint64_t>(reply->bytesAvailable()) <= maximumReplyBytes) return;
        *tooLarge = true;
        // The flag is set before this call because finished() is emitted inside it, and that
        // handler reads the flag.
        reply->abort();  // finishes the reply now
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, handlers_.get(), check);
    QObject::connect(reply, &QNetworkReply::readyRead, handlers_.get(), check);

    pending_.append(reply);
    QObject::connect(reply, &QNetworkReply::finished, handlers_.get(), [this, reply, tooLarge, done = std::move(done)] {
        pending_.removeAll(reply);
        reply->deleteLater();
        HttpReply out;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Tested before the status: a stopped reply may still carry a 200 from its headers and
        // must not pass for a complete answer.
        if (*tooLarge) {
            out.tooLarge = true;
            out.status = status.toInt();
        } else if (status.isValid()) {
            // An HTTP error such as 404 also lands here, with its body; only a reply without any
            // status is a network error.
            out.status = status.toInt();
            out.body.resize(static_cast<std::size_t>(reply->bytesAvailable()));
            const qint64 read = reply->read(reinterpret_cast<char*>(out.body.data()), qint64(out.body.size()));
            // read() gives -1 on failure, which becomes an empty body.
            out.body.resize(static_cast<std::size_t>(qMax<qint64>(read, 0)));
        } else {
            out.networkError = true;
        }
        done(std::move(out));
    });
}

void QtTransport::runOffLoop(std::function<void()> work, std::function<void()> then) {
    if (!workers_) {
        workers_ = std::make_unique<QThreadPool>();
        workers_->setMaxThreadCount(1);
        workers_->setObjectName(QStringLiteral("cvl gateway replies"));
    }
    // Held weakly, so the work does not keep the token alive; the test is made on the event loop,
    // just before `then` would run.
    std::weak_ptr<char> alive = alive_;
    workers_->start([work = std::move(work), then = std::move(then), alive]() mutable {
        work();
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [then = std::move(then), alive] {
                if (!alive.expired()) then();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace cvl
