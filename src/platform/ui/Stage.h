#pragma once
// The full-screen window. It hosts the action bar, the content area where the live screen's
// layout goes, and an overlay layer above both for web views. Sizes are in stage pixels
// (the window's device-independent pixels).
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <memory>

#include "platform/ui/ScreenNavigator.h"

class QQmlEngine;
class QQmlNetworkAccessManagerFactory;
class QQuickItem;
class QQuickView;
class QQuickWindow;

namespace cvl::ui {

class ActionBar;
class PreparedPictures;

class Stage : public QObject {
    Q_OBJECT
    Q_PROPERTY(int stageWidth READ stageWidth NOTIFY resized)
    Q_PROPERTY(int stageHeight READ stageHeight NOTIFY resized)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChanged)
    Q_PROPERTY(cvl::ui::ScreenNavigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(cvl::ui::ActionBar* actionBar READ actionBar CONSTANT)
    Q_PROPERTY(double densityScale READ densityScale WRITE setDensityScale NOTIFY densityScaleChanged)

public:
    static constexpr QSize defaultSize{480, 800};

    // Makes the window (not yet shown) and shows the navigator's screens in it.
    explicit Stage(ScreenNavigator* navigator, QObject* parent = nullptr);
    ~Stage() override;

    // Loads the stage's own layout. Call once, after the engine is set up (context
    // properties the screens' layouts use) and before the first screen is pushed.
    bool load();
    static QUrl layoutUrl();  // the stage's own layout
    // The network access manager factory that stages made from now on give their engine (none:
    // Qt's own managers). Tests route the pictures that layouts load with it.
    static void setDefaultNetworkAccessManagerFactory(QQmlNetworkAccessManagerFactory* factory);
    void show(bool fullScreen);
    // The stage's layouts take these pictures, decoded ahead, instead of decoding them again.
    void usePreparedPictures(std::shared_ptr<PreparedPictures> pictures);

    int stageWidth() const;
    int stageHeight() const;
    QSize size() const { return {stageWidth(), stageHeight()}; }

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    double densityScale() const { return densityScale_; }
    void setDensityScale(double scale);

    ScreenNavigator* navigator() const { return navigator_; }
    ActionBar* actionBar() const;
    QQuickWindow* window() const;
    QQmlEngine* engine() const;
    QQuickItem* root() const;
    QQuickItem* contentArea() const;  // where the live screen's layout goes
    QQuickItem* overlay() const;      // objectName "webViewOverlay", above everything

signals:
    void resized(int width, int height);
    void backgroundColorChanged();
    void densityScaleChanged();

private:
    QQuickItem* findItem(const char* objectName) const;

    QPointer<ScreenNavigator> navigator_;
    std::unique_ptr<QQuickView> view_;
    std::shared_ptr<PreparedPictures> pictures_;
    QColor backgroundColor_{Qt::white};
    double densityScale_ = 1.0;
};

}  // namespace cvl::ui
