#pragma once
// A picture loaded from a URL over HTTP. It reports the HTTP status code of its load
// (200, 404, 500 ...) through httpStatus(); QML draws its image with a PictureView
// (import Cindervale.Ui). A load that ends without an HTTP status (no source, a network
// error) reports nothing.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>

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
    // Starts loading the new source at once, dropping a load still on its way. An empty
    // source loads nothing.
    void setSource(const QUrl& source);

    // The last HTTP status reported, 0 before any.
    int status() const { return status_; }
    bool isLoading() const { return reply_ != nullptr; }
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
    void finished();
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
