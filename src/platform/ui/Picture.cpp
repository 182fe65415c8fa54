/*
 * Fetches an image over HTTP, decodes it on a worker thread and paints it. setSource starts the
 * request, checkSize watches the size of the body while it arrives, and finished hands the bytes
 * to the worker, whose answer returns through the event loop to report. A new source and the
 * destructor both go through dropLoad, which clears reply_, decoding_ and giveUp_ so that a late
 * answer finds no load to match. PictureView listens for imageChanged and repaints.
 */
#include "platform/ui/Picture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QQmlEngine>
#include <QScreen>
#include <QtMath>

#include "platform/ui/PictureDecoding.h"
#include "platform/ui/WebAddress.h"
#include "platform/ui/WorkerPool.h"

namespace cvl::ui {

namespace {

QPointer<QNetworkAccessManager>& defaultManager() {
    // A QPointer turns null when the manager is deleted elsewhere, so manager() then falls back to
    // ownManager().
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

QNetworkAccessManager* ownManager() {
    // Lives with the application, so that it goes before the network stack does.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

}  // namespace

Picture::Picture(QObject* parent) : QObject(parent) {}

QSize Picture::screenMaximumSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {2048, 2048};
    // Logical size times pixel ratio: 1920 x 1080 at 1.5 gives 2880 x 1620, so a square of side
    // 2880.
    const QSizeF size = QSizeF(screen->size()) * screen->devicePixelRatio();
    const int side = qMax(1, qCeil(qMax(size.width(), size.height())));
    return {side, side};
}

// With a screen side of 2880, twice that is 5760, which is cut to 4096.
QSize Picture::zoomMaximumSize() { return (screenMaximumSize() * 2).boundedTo({4096, 4096}); }

QImage Picture::decode(const QByteArray& bytes, QSize maximum, const std::atomic<bool>* cancelled) {
    const auto scaled = [maximum](QSize size) {
        if (size.width() <= maximum.width() && size.height() <= maximum.height()) return size;
        // 4000 x 3000 within 2048 x 2048 becomes 2048 x 1536. A 10000 x 1 strip would round to a
        // height of 0, so each side is kept at 1 or more.
        return size.scaled(maximum, Qt::KeepAspectRatio).expandedTo({1, 1});
    };
    return pictureDecoding::decode(bytes, scaled, pictureDecoding::budget(), cancelled);
}

Picture::~Picture() { dropLoad(); }

void Picture::setDefaultNetworkAccessManager(QNetworkAccessManager* manager) { defaultManager() = manager; }

void Picture::setNetworkAccessManager(QNetworkAccessManager* manager) { manager_ = manager; }

QNetworkAccessManager* Picture::manager() const {
    if (manager_) return manager_;
    if (defaultManager()) return defaultManager();
    return ownManager();
}

void Picture::setSource(const QUrl& source) {
    // Compared before the assignment. Setting the same URL again reloads it but emits no
    // sourceChanged.
    const bool changed = source != source_;
    source_ = source;
    dropLoad();
    ++load_;
    setImage({});
    if (changed) emit sourceChanged();
    if (!isWebAddress(source_)) return;  // none, or not over the web: nothing is read

    QNetworkRequest request(source_);
    reply_ = manager()->get(request);
    // The reply holds little more than the cap (the network waits for it to be read), enough
    // to pass it.
    reply_->setReadBufferSize(maximumBytes + 1024 * 1024);
    connect(reply_, &QNetworkReply::finished, this, &Picture::finished);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &Picture::checkSize);
    connect(reply_, &QNetworkReply::readyRead, this, &Picture::checkSize);
}

void Picture::dropReply() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    // Disconnected before abort(), which emits finished itself. deleteLater is needed because
    // checkSize gets here from one of the reply's own signals.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void Picture::dropLoad() {
    dropReply();
    decoding_ = 0;
    // The worker holds its own reference to this flag, so it still sees the change after the reset
    // below.
    if (giveUp_) *giveUp_ = true;
    giveUp_.reset();
}

void Picture::finished() {
    QNetworkReply* reply = reply_;
    if (!reply || sender() != reply) return;
    reply_ = nullptr;
    reply->deleteLater();

    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!code.isValid()) return;  // no HTTP answer at all
    const int status = code.toInt();
    // An HTTP error is reported with a null image, and its body is not decoded.
    if (status < 200 || status >= 300) return report(status, {});

    // Decoded on a worker; the answer comes back through the application's event loop,
    // where it is dropped when a newer load or the picture's end came first. Those give the
    // decoding up: it stops waiting for room, or reading.
    const quint64 load = load_;
    decoding_ = load;
    giveUp_ = std::make_shared<std::atomic<bool>>(false);
    QPointer<Picture> self(this);
    runOnWorker([self, load, status, giveUp = giveUp_, bytes = reply->readAll(), maximum = maximumSize_] {
        QImage image = decode(bytes, maximum, giveUp.get());
        if (*giveUp) return;
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        QMetaObject::invokeMethod(
            app,
            [self, load, status, image = std::move(image)] {
                // Catches an answer already queued when its load was dropped: if load 3 was
                // replaced, decoding_ is 0 or a later number, never 3.
                if (!self || self->decoding_ != load) return;
                self->decoding_ = 0;
                self->giveUp_.reset();
                self->report(status, image);
            },
            Qt::QueuedConnection);
    });
}

void Picture::checkSize() {
    QNetworkReply* reply = reply_;
    if (!reply || sender() != reply) return;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 announced = length.isValid() ? length.toLongLong() : 0;
    // Nothing reads the body before finished(), so bytesAvailable() is all that has arrived and
    // not been read. Without a Content-Length, announced is 0 and this count alone decides.
    // Exactly 16 MiB passes; one byte more drops the load.
    if (announced <= maximumBytes && reply->bytesAvailable() <= maximumBytes) return;

    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    dropReply();
    if (code.isValid()) report(code.toInt(), {});
}

void Picture::report(int status, const QImage& image) {
    // The image is set before the signal, so a handler of httpStatus already sees the image that
    // belongs to the status.
    setImage(image);
    status_ = status;
    emit httpStatus(status);
}

void Picture::setImage(const QImage& image) {
    if (image.isNull() && image_.isNull()) return;
    image_ = image;
    emit imageChanged();
}

PictureView::PictureView(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void PictureView::setPicture(Picture* picture) {
    if (picture == picture_) return;
    if (picture_) disconnect(picture_, nullptr, this, nullptr);
    picture_ = picture;
    if (picture_) connect(picture_, &Picture::imageChanged, this, &PictureView::imageChanged);
    // Called directly, since the new picture may have loaded its image long ago and would not
    // signal again.
    imageChanged();
    emit pictureChanged();
}

void PictureView::imageChanged() {
    const QImage image = picture_ ? picture_->image() : QImage();
    setImplicitSize(image.width(), image.height());
    update();
}

void PictureView::paint(QPainter* painter) {
    if (!picture_ || picture_->image().isNull()) return;
    const QImage& image = picture_->image();
    QSizeF size = image.size();
    size.scale(width(), height(), Qt::KeepAspectRatio);
    // A 400 x 200 image in a 100 x 100 item is drawn at 100 x 50, with its top left corner at (0,
    // 25).
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
}

}  // namespace cvl::ui
