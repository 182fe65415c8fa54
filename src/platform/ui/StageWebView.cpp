/*
 * Ties each web view object to one QML item in its stage's overlay. Attaching records the view in
 * a shared list and creates the item; detaching, disposal or destruction deletes the item and
 * removes the view from the list. Address, viewport and location are plain state on the object
 * that outlives the item, and changes reach QML through the signals. Once disposed, the setters do
 * nothing.
 */
#include "platform/ui/StageWebView.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <vector>

#include "platform/ui/Stage.h"
#include "platform/ui/WebAddress.h"

namespace cvl::ui {

namespace {

// Every attached web view, in the order of attachment.
std::vector<StageWebView*>& attached() {
    static std::vector<StageWebView*> views;
    return views;
}

// Does nothing for a view that is not in the list, so detaching and destruction can both call it.
void forget(StageWebView* view) { std::erase(attached(), view); }

const QUrl itemLayout(QStringLiteral("qrc:/Cindervale/Ui/StageWebViewItem.qml"));

}  // namespace

StageWebView::StageWebView(QObject* parent) : QObject(parent) {}

StageWebView::~StageWebView() {
    destroyItem();
    forget(this);
}

QList<StageWebView*> StageWebView::attachedTo(const Stage* stage) {
    QList<StageWebView*> views;
    for (StageWebView* view : attached())
        if (view->stage_ == stage) views.append(view);
    return views;
}

void StageWebView::setStage(Stage* stage) {
    if (disposed_ || stage == stage_) return;
    if (stage_) {
        // Drops the destroyed handler of the old stage, which would otherwise detach the view from
        // its new stage when the old one goes.
        disconnect(stage_, nullptr, this, nullptr);
        destroyItem();
        forget(this);
    }
    stage_ = stage;
    if (!stage_) return;
    attached().push_back(this);
    // A stage that goes takes its web views off with it.
    connect(stage_, &QObject::destroyed, this, [this] {
        destroyItem();
        forget(this);
    });
    createItem();
}

void StageWebView::setViewPort(const QRect& viewPort) {
    // The rectangle is kept even while there is no item; createItem applies it later.
    if (disposed_ || viewPort == viewPort_) return;
    viewPort_ = viewPort;
    placeItem();
    emit viewPortChanged();
}

void StageWebView::loadURL(const QString& text) {
    if (disposed_) return;
    loadedText_ = text;
    const QUrl url(text);
    // A text such as "page.html", which has no scheme, is kept in loadedText_ but leaves url_
    // empty. The signal goes out even for an unchanged address, so loading the same text twice
    // requests it twice.
    url_ = isWebAddress(url) ? url : QUrl();
    emit loadRequested(url_);
}

void StageWebView::reportLocation(const QString& location) {
    if (disposed_ || location == location_) return;
    location_ = location;
    emit locationChange(location_);
}

void StageWebView::dispose() {
    if (disposed_) return;
    // Must come before disposed_ is set, because setStage ignores calls on a disposed view.
    setStage(nullptr);
    disposed_ = true;
    deleteLater();
}

// Runs only on attachment, so the stage has to be loaded before the view is attached for an item
// to appear.
void StageWebView::createItem() {
    QQuickItem* overlay = stage_ ? stage_->overlay() : nullptr;
    QQmlEngine* engine = stage_ ? stage_->engine() : nullptr;
    if (!overlay || !engine) return;  // a stage without its layout draws nothing

    QQmlComponent component(engine, itemLayout, QQmlComponent::PreferSynchronous);
    QObject* object = component.isError() ? nullptr : component.beginCreate(engine->rootContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        qWarning().noquote() << "cannot make a web view:" << component.errorString();
        delete object;
        return;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(overlay);
    item->setParentItem(overlay);
    // Set between beginCreate and completeCreate, so the item's bindings see their view from the
    // first evaluation.
    component.setInitialProperties(item, {{QStringLiteral("view"), QVariant::fromValue<QObject*>(this)}});
    component.completeCreate();
    item_ = item;
    placeItem();
}

void StageWebView::destroyItem() {
    if (QQuickItem* item = item_) {
        // Cleared first, so code that runs while the item is hidden and deleted finds no item.
        item_ = nullptr;
        item->setVisible(false);
        item->setParentItem(nullptr);
        delete item;
    }
}

void StageWebView::placeItem() {
    QQuickItem* item = item_;
    if (!item || !item->parentItem()) return;
    // Stage pixels are the window's (scene) coordinates.
    item->setPosition(item->parentItem()->mapFromScene(QPointF(viewPort_.topLeft())));
    item->setSize(QSizeF(viewPort_.size()));
}

}  // namespace cvl::ui
