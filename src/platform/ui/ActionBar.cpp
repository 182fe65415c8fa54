/*
 * Mirrors the navigator's active screen: activeViewChanged runs follow(), which moves the signal
 * connections to the new screen and announces title and visibility afresh. The getters read the
 * screen live, so with none set, or once it is destroyed and the QPointer clears, the title is
 * empty and the bar hidden. The button lists are independent of screen changes.
 */
#include "platform/ui/ActionBar.h"

#include "platform/ui/Label.h"
#include "platform/ui/RowRenderer.h"
#include "platform/ui/ScreenNavigator.h"

namespace cvl::ui {

ActionBar::ActionBar(ScreenNavigator* navigator, QObject* parent) : QObject(parent) {
    connect(navigator, &ScreenNavigator::activeViewChanged, this, &ActionBar::follow);
}

QString ActionBar::title() const { return screen_ ? screen_->title() : QString(); }

QString ActionBar::drawnTitle() const { return boundedText(title(), maximumRowText); }

bool ActionBar::isVisible() const { return screen_ && screen_->actionBarVisible(); }

void ActionBar::follow(Screen* screen) {
    // Without this, a screen left behind would go on triggering the bar's signals.
    if (screen_) disconnect(screen_, nullptr, this, nullptr);
    screen_ = screen;
    if (screen) {
        connect(screen, &Screen::titleChanged, this, &ActionBar::titleChanged);
        connect(screen, &Screen::actionBarVisibleChanged, this, &ActionBar::visibleChanged);
    }
    emit titleChanged();
    emit visibleChanged();
}

void ActionBar::setNavigationContent(const QList<ActionBarButton*>& buttons) {
    navigation_ = buttons;
    emit navigationContentChanged();
}

void ActionBar::setActionContent(const QList<ActionBarButton*>& buttons) {
    action_ = buttons;
    emit actionContentChanged();
}

ActionBarButton* ActionBar::button(const QString& name) const {
    // The navigation area is searched first, so its button wins when both hold the name.
    for (const auto* list : {&navigation_, &action_})
        for (ActionBarButton* b : *list)
            if (b->name() == name) return b;
    return nullptr;
}

QList<QObject*> ActionBar::navigationContentObjects() const { return {navigation_.begin(), navigation_.end()}; }
QList<QObject*> ActionBar::actionContentObjects() const { return {action_.begin(), action_.end()}; }

}  // namespace cvl::ui
