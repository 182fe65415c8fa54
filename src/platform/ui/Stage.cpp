/*
 * Owns the QQuickView that screens and web views are drawn in, and links it to the navigator. The
 * constructor makes the view and registers with the navigator, load() brings in the QML root, and
 * only from then on do the content area and overlay exist. Size changes of the window go out as
 * resized, which makes the navigator lay out its live screen.
 */
#include "platform/ui/Stage.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "platform/ui/ActionBar.h"
#include "platform/ui/ScreenNavigator.h"

namespace cvl::ui {

Stage::Stage(ScreenNavigator* navigator, QObject* parent)
    : QObject(parent), navigator_(navigator), view_(std::make_unique<QQuickView>()) {
    view_->setResizeMode(QQuickView::SizeRootObjectToView);
    view_->resize(defaultSize);
    view_->setColor(backgroundColor_);
    view_->engine()->rootContext()->setContextProperty(QStringLiteral("stage"), this);
    // Width and height report separately, so a rotation from 480x800 to 800x480 emits resized
    // twice. The connections come after the first resize, which therefore emits nothing.
    connect(view_.get(), &QWindow::widthChanged, this, [this] { emit resized(stageWidth(), stageHeight()); });
    connect(view_.get(), &QWindow::heightChanged, this, [this] { emit resized(stageWidth(), stageHeight()); });
    // The navigator must not be null here. It installs its event filter on the window at once, so
    // view_ has to exist by now.
    navigator_->setStage(this);
}

Stage::~Stage() {
    // Runs while view_ is still alive, so the navigator can remove its filter and delete its item.
    // A navigator already moved to another stage is left alone.
    if (navigator_ && navigator_->stage() == this) navigator_->setStage(nullptr);
}

bool Stage::load() {
    // Initial properties only take effect when set before the source is loaded.
    view_->setInitialProperties({{QStringLiteral("stage"), QVariant::fromValue<QObject*>(this)}});
    view_->setSource(QUrl(QStringLiteral("qrc:/src/platform/ui/qml/Stage.qml")));
    if (view_->status() != QQuickView::Ready) {
        for (const auto& e : view_->errors()) qWarning().noquote() << e.toString();
        return false;
    }
    // Gives an item to a screen pushed before the layout was there.
    if (navigator_) navigator_->showLiveContent();
    return true;
}

void Stage::show(bool fullScreen) {
    if (fullScreen)
        view_->showFullScreen();
    else
        view_->show();
}

int Stage::stageWidth() const { return view_->width(); }
int Stage::stageHeight() const { return view_->height(); }

void Stage::setBackgroundColor(const QColor& color) {
    if (color == backgroundColor_) return;
    backgroundColor_ = color;
    view_->setColor(color);
    emit backgroundColorChanged();
}

void Stage::setDensityScale(double scale) {
    if (scale == densityScale_) return;
    // Only stored and announced; the window keeps its size.
    densityScale_ = scale;
    emit densityScaleChanged();
}

ActionBar* Stage::actionBar() const { return navigator_ ? navigator_->actionBar() : nullptr; }
QQuickWindow* Stage::window() const { return view_.get(); }
QQmlEngine* Stage::engine() const { return view_->engine(); }
QQuickItem* Stage::root() const { return view_->rootObject(); }
QQuickItem* Stage::contentArea() const { return findItem("contentArea"); }
QQuickItem* Stage::overlay() const { return findItem("webViewOverlay"); }

QQuickItem* Stage::findItem(const char* objectName) const {
    QQuickItem* r = root();
    // Searches all descendants by object name on each call. Null before load() has succeeded,
    // which callers take as nothing to draw in.
    return r ? r->findChild<QQuickItem*>(QString::fromLatin1(objectName)) : nullptr;
}

}  // namespace cvl::ui
