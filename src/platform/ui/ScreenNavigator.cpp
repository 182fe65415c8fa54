/*
 * Keeps a stack of screen entries and makes just the top one live, from a factory looked up by
 * name. A push or pop discards the live screen, changes the stack, announces the new length and
 * then builds the new top; between those steps there is no active screen. Building creates the
 * screen, then its QML item inside the stage's content area, then announces and activates it.
 * Handlers called on the way may navigate again, so live_ is the shared mark that tells a running
 * step whether its screen is still current. The stage plugs in through setStage and may come after
 * the first push.
 */
#include "platform/ui/ScreenNavigator.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/ui/ActionBar.h"
#include "platform/ui/Stage.h"

namespace cvl::ui {

ScreenNavigator::ScreenNavigator(QObject* parent)
    : QObject(parent), actionBar_(new ActionBar(this, this)) {}

ScreenNavigator::~ScreenNavigator() {
    // The screen goes first, while its stage is still connected; then the navigator takes its
    // event filter off the window.
    clear();
    setStage(nullptr);
}

void ScreenNavigator::clear() {
    // live_ is emptied before the screen's own code runs, so a call back into the navigator finds
    // no live screen. Deletion is immediate here, unlike in discardLive, so a handler of the live
    // screen must not call this. The item goes before the screen because its "screen" property
    // points at it.
    if (Screen* screen = live_) {
        live_ = nullptr;
        screen->deactivate();
        screen->remove();
        delete liveContent_;
        delete screen;
    }
    if (!entries_.empty()) {
        entries_.clear();
        emit lengthChanged(0);
    }
}

void ScreenNavigator::registerScreen(const QString& viewName, Factory factory) {
    // A second registration under the same name replaces the first.
    factories_.insert(viewName, std::move(factory));
}

bool ScreenNavigator::isRegistered(const QString& viewName) const {
    const auto it = factories_.constFind(viewName);
    // A name registered with an empty std::function counts as unregistered, since calling such a
    // factory would throw.
    return it != factories_.cend() && *it;
}

QString ScreenNavigator::activeViewName() const { return live_ ? live_->viewName() : QString(); }

void ScreenNavigator::pushView(const QString& viewName, const cvl::Value& data) {
    // Checked before anything is discarded, so an unknown name leaves the current screen and the
    // stack untouched.
    if (!isRegistered(viewName)) return;
    discardLive();
    entries_.push_back({viewName, data});
    emit lengthChanged(length());
    buildTop();
}

void ScreenNavigator::popView() {
    if (entries_.size() < 2) return;
    // With two entries, the top screen is discarded, lengthChanged(1) goes out, and the first
    // screen is built anew from its stored name and data; state it held only in its old object is
    // gone.
    discardLive();
    entries_.pop_back();
    emit lengthChanged(length());
    buildTop();
}

void ScreenNavigator::discardLive() {
    if (!live_) return;
    Screen* screen = live_;
    live_ = nullptr;
    screen->deactivate();
    screen->remove();
    if (QQuickItem* item = liveContent_) {
        // Off the stage at once; the object itself may still be in a handler of its own.
        liveContent_ = nullptr;
        item->setVisible(false);
        item->setParentItem(nullptr);
        item->setParent(nullptr);
        item->deleteLater();
    }
    // The screen may be the caller (a handler of its own pushed or popped).
    screen->deleteLater();
}

void ScreenNavigator::buildTop() {
    // A copy, not a reference: a screen that pushes while it is being built can make the vector
    // reallocate.
    const Entry entry = entries_.back();
    Screen* screen = factories_.value(entry.viewName)({this, entry.viewName, entry.data});
    // The entry stays on the stack although it has no screen, so the length still counts it and a
    // later pop removes it.
    if (!screen) {
        emit activeViewChanged(nullptr);
        return;
    }
    if (!screen->parent()) screen->setParent(this);
    live_ = screen;
    // The item is made before the signal, so listeners to activeViewChanged can already find the
    // screen's content.
    createContent(screen);
    emit activeViewChanged(screen);
    if (live_ != screen) return;  // the new screen moved on by itself
    screen->activate();
    // activate() may itself push or pop, and then the newer screen has already been laid out.
    if (live_ == screen) layoutLive();
}

void ScreenNavigator::createContent(Screen* screen) {
    // Without a loaded stage the screen stays live with no item; showLiveContent makes the item
    // later.
    if (!stage_ || !stage_->engine() || !stage_->contentArea()) return;
    const QUrl url = screen->layoutUrl();
    if (url.isEmpty()) return;

    QQuickItem* area = stage_->contentArea();
    QQmlComponent component(stage_->engine(), url, QQmlComponent::PreferSynchronous);
    if (component.isError()) {
        qWarning().noquote() << "cannot load layout" << url.toString() << component.errorString();
        return;
    }
    // Creation is split in two so that "screen" and the size are set before the layout's bindings
    // are first evaluated and its completion handlers run.
    QObject* object = component.beginCreate(stage_->engine()->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning().noquote() << "layout is not an item:" << url.toString() << component.errorString();
        delete object;
        return;
    }
    // Keeps the QML engine's garbage collector from deleting an item that the navigator deletes
    // itself.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // The QObject parent owns the item; the parent item is what places it in the scene. Both are
    // needed.
    item->setParent(area);
    item->setParentItem(area);
    item->setSize(area->size());
    component.setInitialProperties(item, {{QStringLiteral("screen"), QVariant::fromValue<QObject*>(screen)}});
    component.completeCreate();
    if (component.isError())
        qWarning().noquote() << "layout" << url.toString() << component.errorString();

    // The layout fills the content area.
    connect(area, &QQuickItem::widthChanged, item, [item, area] { item->setWidth(area->width()); });
    connect(area, &QQuickItem::heightChanged, item, [item, area] { item->setHeight(area->height()); });
    liveContent_ = item;
    screen->contentCreated(item);
}

void ScreenNavigator::layoutLive() {
    // The screen gets the size of the whole stage, while its item follows the content area.
    if (live_ && stage_) live_->layout(QSizeF(stage_->size()));
}

void ScreenNavigator::setStage(Stage* stage) {
    if (stage_ == stage) return;
    if (stage_) {
        disconnect(stage_, nullptr, this, nullptr);
        if (stage_->window()) stage_->window()->removeEventFilter(this);
    }
    // Only the item goes; the live screen stays and can get a new item from showLiveContent on the
    // next stage.
    delete liveContent_;  // it lived in the old stage's scene
    stage_ = stage;
    if (!stage_) return;
    connect(stage_, &Stage::resized, this, &ScreenNavigator::layoutLive);
    if (stage_->window()) stage_->window()->installEventFilter(this);
}

void ScreenNavigator::showLiveContent() {
    if (live_ && !liveContent_) {
        createContent(live_);
        layoutLive();
    }
}

bool ScreenNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape) {
            // A held key pops once: its repeats are swallowed without a pop. The key is also
            // consumed when only one entry is left.
            if (!key->isAutoRepeat()) popView();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace cvl::ui
