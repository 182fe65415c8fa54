#pragma once
// A web view that lies over the stage. A screen attaches it to the stage, places it with a
// viewport rectangle in stage pixels and loads an address; the stage's overlay then draws
// one web view item for it, above the screens and the action bar. Disposing detaches it and
// destroys it.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>

#include <QQuickItem>

#include "platform/ui/Stage.h"

namespace cvl::ui {

class StageWebView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url NOTIFY loadRequested)
    Q_PROPERTY(QRect viewPort READ viewPort WRITE setViewPort NOTIFY viewPortChanged)
    Q_PROPERTY(QString location READ location NOTIFY locationChange)

public:
    explicit StageWebView(QObject* parent = nullptr);
    ~StageWebView() override;  // detaches

    // Attaches the web view to the stage (null detaches it). Attached to one stage at most.
    Stage* stage() const { return stage_; }
    void setStage(Stage* stage);
    bool isAttached() const { return stage_ != nullptr; }

    // The rectangle the web view covers, in stage pixels. It may reach past the stage.
    QRect viewPort() const { return viewPort_; }
    void setViewPort(const QRect& viewPort);

    // Loads the address exactly as written: no scheme is added, nothing is encoded or fixed.
    // Only a web address (isWebAddress) loads; any other text loads nothing, and url() is then
    // empty (the web view keeps what it shows).
    void loadURL(const QString& text);
    QString loadedText() const { return loadedText_; }  // the text of the last load
    QUrl url() const { return url_; }

    // The page's address as the web view last reported it (after loads and link clicks).
    QString location() const { return location_; }
    Q_INVOKABLE void reportLocation(const QString& location);

    // Detaches the web view and destroys it (later, on the event loop). Nothing works after.
    void dispose();
    bool isDisposed() const { return disposed_; }

    // The item drawn in the stage's overlay while attached to a loaded stage.
    QQuickItem* item() const { return item_; }

    // The web views attached to the stage now, in the order they were attached.
    static QList<StageWebView*> attachedTo(const Stage* stage);

signals:
    void loadRequested(const QUrl& url);
    void viewPortChanged();
    void locationChange(const QString& location);

private:
    void createItem();
    void destroyItem();
    void placeItem();

    QPointer<Stage> stage_;
    QPointer<QQuickItem> item_;
    QRect viewPort_;
    QString loadedText_;
    QUrl url_;
    QString location_;
    bool disposed_ = false;
};

}  // namespace cvl::ui
