/*
 * Holds the state of one screen and runs its life cycle, pairing each step's subclass hook with a
 * signal for outside listeners. The hook runs first, so listeners find the subclass's own work
 * done. Setters and activation changes return early when nothing changes, so repeated calls emit
 * nothing.
 */
#include "platform/ui/Screen.h"

#include <QQuickItem>

#include "platform/ui/ScreenNavigator.h"

namespace cvl::ui {

Screen::Screen(const Context& context, QObject* parent)
    : QObject(parent), navigator_(context.navigator), viewName_(context.viewName), data_(context.data) {}

Screen::~Screen() = default;

Stage* Screen::stage() const { return navigator_ ? navigator_->stage() : nullptr; }

void Screen::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    emit titleChanged();
}

void Screen::setActionBarVisible(bool visible) {
    if (visible == actionBarVisible_) return;
    actionBarVisible_ = visible;
    emit actionBarVisibleChanged();
}

void Screen::setBackgroundColor(const QColor& color) {
    if (color == backgroundColor_) return;
    backgroundColor_ = color;
    emit backgroundColorChanged();
}

QUrl Screen::layoutUrl() const { return defaultLayoutUrl(viewName_); }

QUrl Screen::defaultLayoutUrl(const QString& viewName) {
    return QUrl(QStringLiteral("qrc:/Cindervale/Views/%1.qml").arg(viewName));
}

void Screen::contentCreated(QQuickItem* content) {
    content_ = content;
    onContentCreated(content);
}

void Screen::activate() {
    if (active_) return;
    // The flag changes before anything is emitted or called, so handlers read the new state and a
    // nested activate() returns at once.
    active_ = true;
    emit activeChanged();
    onActivate();
    emit viewActivate();
}

void Screen::deactivate() {
    if (!active_) return;
    active_ = false;
    emit activeChanged();
    onDeactivate();
    emit viewDeactivate();
}

void Screen::remove() {
    // The content is let go last: the hook and the listeners of removing() can still reach the
    // layout's root item through content().
    onRemoving();
    emit removing();
    content_ = nullptr;
}

void Screen::layout(const QSizeF& stageSize) { onLayout(stageSize); }

}  // namespace cvl::ui
