#pragma once
// The screen stack: a stack of (view name, data) entries and one live screen, the top one.
// A push or a pop discards the live screen (deactivate, removing, then destroyed, its QML
// item taken off the stage at once) and builds the new top from its class and data.
// Popping the only entry does nothing: the first screen stays as it is.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <QHash>
#include <vector>

#include "platform/core/Value.h"
#include "platform/ui/Screen.h"

#include <QQuickItem>

namespace cvl::ui {

class ActionBar;
class Stage;

class ScreenNavigator : public QObject {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::Screen* activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)

public:
    using Factory = std::function<Screen*(const Screen::Context&)>;

    explicit ScreenNavigator(QObject* parent = nullptr);
    ~ScreenNavigator() override;

    void registerScreen(const QString& viewName, Factory factory);
    template <class T>
    void registerScreen(const QString& viewName) {
        registerScreen(viewName, [](const Screen::Context& c) -> Screen* { return new T(c); });
    }
    bool isRegistered(const QString& viewName) const;

    // Pushes a new screen of the registered class; a name with no class does nothing.
    void pushView(const QString& viewName, const cvl::Value& data = cvl::Value(nullptr));
    Q_INVOKABLE void popView();
    // Discards the live screen at once and empties the stack (when the app closes).
    void clear();

    Screen* activeView() const { return live_; }
    QString activeViewName() const;
    int length() const { return static_cast<int>(entries_.size()); }

    ActionBar* actionBar() const { return actionBar_; }
    Stage* stage() const { return stage_; }
    // Called by the stage that shows this navigator: screens' layouts go in its content
    // area, its resizes lay the live screen out again, and its back key pops.
    void setStage(Stage* stage);
    // Makes the live screen's layout if it has none yet (a stage loaded after the push).
    void showLiveContent();

signals:
    void activeViewChanged(cvl::ui::Screen* view);
    void lengthChanged(int length);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QString viewName;
        cvl::Value data;
    };

    void discardLive();
    void buildTop();
    void createContent(Screen* screen);
    void layoutLive();

    QHash<QString, Factory> factories_;
    std::vector<Entry> entries_;
    QPointer<Screen> live_;
    QPointer<QQuickItem> liveContent_;
    ActionBar* actionBar_;
    Stage* stage_ = nullptr;  // the stage clears this when it goes
};

}  // namespace cvl::ui
