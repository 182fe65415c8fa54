#pragma once
// The bar above the screens: the active screen's title, shown or hidden as that screen
// says, with a navigation area (left) and an action area (right) of buttons that belong to
// the application and serve every screen.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace cvl::ui {

class Screen;
class ScreenNavigator;

// A button of the bar: a name (its item's objectName) and a picture.
class ActionBarButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QUrl icon READ icon CONSTANT)
public:
    ActionBarButton(const QString& name, const QUrl& icon, QObject* parent = nullptr)
        : QObject(parent), name_(name), icon_(icon) {
        setObjectName(name);
    }
    QString name() const { return name_; }
    QUrl icon() const { return icon_; }
    Q_INVOKABLE void click() { emit clicked(); }
signals:
    void clicked();

private:
    QString name_;
    QUrl icon_;
};

class ActionBar : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    // What the bar draws of the title: one line, bounded as a row's (the screen keeps it whole).
    Q_PROPERTY(QString drawnTitle READ drawnTitle NOTIFY titleChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(QList<QObject*> navigationContent READ navigationContentObjects NOTIFY navigationContentChanged)
    Q_PROPERTY(QList<QObject*> actionContent READ actionContentObjects NOTIFY actionContentChanged)

public:
    // Follows the navigator's active screen.
    explicit ActionBar(ScreenNavigator* navigator, QObject* parent = nullptr);

    QString title() const;
    QString drawnTitle() const;
    bool isVisible() const;

    QList<ActionBarButton*> navigationContent() const { return navigation_; }
    QList<ActionBarButton*> actionContent() const { return action_; }
    void setNavigationContent(const QList<ActionBarButton*>& buttons);
    void setActionContent(const QList<ActionBarButton*>& buttons);

    ActionBarButton* button(const QString& name) const;

signals:
    void titleChanged();
    void visibleChanged();
    void navigationContentChanged();
    void actionContentChanged();

private:
    void follow(Screen* screen);
    QList<QObject*> navigationContentObjects() const;
    QList<QObject*> actionContentObjects() const;

    QPointer<Screen> screen_;
    QList<ActionBarButton*> navigation_;
    QList<ActionBarButton*> action_;
};

}  // namespace cvl::ui
