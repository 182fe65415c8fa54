#pragma once
// A picture loaded from a URL over HTTP. It reports the HTTP status code of its load
// (200, 404, 500 ...) through httpStatus(); QML draws its image with a PictureView
// (import Cindervale.Ui). A load that ends without an HTTP status (no source, a network
// error) reports nothing.
//
// The site's bytes are outside input: a body over maximumBytes is dropped unread, and the
// image is decoded on a worker thread at most at maximumSize (scaled down, proportions kept),
// never at its own size. The status is reported once the decoding is done, with the image.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <atomic>
#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace cvl::ui {

class Picture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int status READ status NOTIFY httpStatus)
    // Placement within its group: position and horizontal / vertical scale about its
    // top-left corner; the layout applies them.
    Q_PROPERTY(qreal x READ x WRITE setX NOTIFY placementChanged)
    Q_PROPERTY(qreal y READ y WRITE setY NOTIFY placementChanged)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX NOTIFY placementChanged)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY NOTIFY placementChanged)

public:
    explicit Picture(QObject* parent = nullptr);
    ~Picture() override;

    // The manager pictures load with when none is set on them (tests route it); null
    // restores the app's own.
    static void setDefaultNetworkAccessManager(QNetworkAccessManager* manager);
    // This picture's own manager, for the loads that start after the call.
    void setNetworkAccessManager(QNetworkAccessManager* manager);

    QUrl source() const { return source_; }
    // Starts loading the new source at once, dropping a load still on its way (its download,
    // or its decoding, which gives up). An empty source loads nothing, and neither does one that
    // is not a web address (isWebAddress): no request, no status, no image, as a load that ends
    // without an HTTP answer.
    void setSource(const QUrl& source);

    // The largest image a picture keeps: by default a square of the screen's longer side in
    // device pixels, so that the picture is never decoded larger than the screen can show.
    static QSize screenMaximumSize();
    // For a picture the user zooms into: twice that, at most 4096 x 4096 (64 MB).
    static QSize zoomMaximumSize();
    QSize maximumSize() const { return maximumSize_; }
    // For the loads that start after the call.
    void setMaximumSize(QSize size) { maximumSize_ = size; }
    // The largest body read for a picture; a larger one is dropped and shows no image.
    static constexpr qint64 maximumBytes = 16 * 1024 * 1024;

    // The image in these bytes, decoded at most at `maximum` (scaled down, proportions kept):
    // never allocates the full size of a larger picture. Null when the bytes hold no image, or
    // when `cancelled` turns true before the decode is done.
    static QImage decode(const QByteArray& bytes, QSize maximum, const std::atomic<bool>* cancelled = nullptr);

    // The last HTTP status reported, 0 before any.
    int status() const { return status_; }
    // Until the status is reported: while the picture is downloaded and decoded.
    bool isLoading() const { return reply_ != nullptr || decoding_ != 0; }
    // The image of a successful (2xx) load of a picture; null otherwise.
    const QImage& image() const { return image_; }

    qreal x() const { return x_; }
    qreal y() const { return y_; }
    qreal scaleX() const { return scaleX_; }
    qreal scaleY() const { return scaleY_; }
    void setX(qreal v) { setPlacement(x_, v); }
    void setY(qreal v) { setPlacement(y_, v); }
    void setScaleX(qreal v) { setPlacement(scaleX_, v); }
    void setScaleY(qreal v) { setPlacement(scaleY_, v); }

signals:
    void sourceChanged();
    void placementChanged();
    void httpStatus(int status);
    void imageChanged();

private:
    QNetworkAccessManager* manager() const;
    void dropReply();
    // Drops the load under way: its download, or its decoding.
    void dropLoad();
    void finished();
    void checkSize();
    void report(int status, const QImage& image);
    void setImage(const QImage& image);
    void setPlacement(qreal& field, qreal v) {
        if (field == v) return;
        field = v;
        emit placementChanged();
    }

    QUrl source_;
    QPointer<QNetworkAccessManager> manager_;
    QPointer<QNetworkReply> reply_;
    int status_ = 0;
    QImage image_;
    QSize maximumSize_ = screenMaximumSize();
    quint64 load_ = 0;      // counts the loads; a decoding of an older one is dropped
    quint64 decoding_ = 0;  // the load whose image is being decoded, 0 for none
    std::shared_ptr<std::atomic<bool>> giveUp_;  // set to give up that decoding
    qreal x_ = 0;
    qreal y_ = 0;
    qreal scaleX_ = 1;
    qreal scaleY_ = 1;
};

// Draws a Picture's image, scaled to fit with its proportions kept, centred.
class PictureView : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::Picture* picture READ picture WRITE setPicture NOTIFY pictureChanged)

public:
    explicit PictureView(QQuickItem* parent = nullptr);

    Picture* picture() const { return picture_; }
    void setPicture(Picture* picture);
    void paint(QPainter* painter) override;

signals:
    void pictureChanged();

private:
    void imageChanged();

    QPointer<Picture> picture_;
};

}  // namespace cvl::ui
