#include "platform/ui/Picture.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QQmlEngine>

namespace cvl::ui {

namespace {

QPointer<QNetworkAccessManager>& defaultManager() {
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

Picture::~Picture() { dropReply(); }

void Picture::setDefaultNetworkAccessManager(QNetworkAccessManager* manager) { defaultManager() = manager; }

void Picture::setNetworkAccessManager(QNetworkAccessManager* manager) { manager_ = manager; }

QNetworkAccessManager* Picture::manager() const {
    if (manager_) return manager_;
    if (defaultManager()) return defaultManager();
    return ownManager();
}

void Picture::setSource(const QUrl& source) {
    const bool changed = source != source_;
    source_ = source;
    dropReply();
    setImage({});
    if (changed) emit sourceChanged();
    if (source_.isEmpty()) return;

    QNetworkRequest request(source_);
    reply_ = manager()->get(request);
    connect(reply_, &QNetworkReply::finished, this, &Picture::finished);
}

void Picture::dropReply() {
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void Picture::finished() {
    QNetworkReply* reply = reply_;
    if (!reply || sender() != reply) return;
    reply_ = nullptr;
    reply->deleteLater();

    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!code.isValid()) return;  // no HTTP answer at all
    const int status = code.toInt();
    if (status >= 200 && status < 300) setImage(QImage::fromData(reply->readAll()));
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
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, image);
}

}  // namespace cvl::ui
