#pragma once
// One screen of the stack. The stack builds it from its registered class name and the data
// it was pushed with, makes its QML layout, and drives its life cycle through activate(),
// deactivate(), remove() and layout(). Subclasses hold the behaviour and override the on*
// hooks; the QML layout gets the screen as its `screen` property and calls its handlers.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QUrl>

#include "platform/core/Value.h"

#include <QQuickItem>

namespace cvl::ui {

class ScreenNavigator;
class Stage;

class Screen : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString viewName READ viewName CONSTANT)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool actionBarVisible READ actionBarVisible WRITE setActionBarVisible NOTIFY
                   actionBarVisibleChanged)
    Q_PROPERTY(bool hasBackgroundColor READ hasBackgroundColor NOTIFY backgroundColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChanged)
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    // What the navigator hands a screen it builds.
    struct Context {
        ScreenNavigator* navigator = nullptr;
        QString viewName;
        cvl::Value data;
    };

    explicit Screen(const Context& context, QObject* parent = nullptr);
    ~Screen() override;

    QString viewName() const { return viewName_; }
    // The data the screen was pushed with; null when pushed with none.
    const cvl::Value& data() const { return data_; }
    ScreenNavigator* navigator() const { return navigator_; }
    Stage* stage() const;  // the window the screen shows in, if any

    QString title() const { return title_; }
    void setTitle(const QString& title);
    bool actionBarVisible() const { return actionBarVisible_; }
    void setActionBarVisible(bool visible);
    bool hasBackgroundColor() const { return backgroundColor_.isValid(); }
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);  // an invalid colour clears it

    // The QML layout: qrc:/Cindervale/Views/<view name>.qml. An empty URL means no layout.
    virtual QUrl layoutUrl() const;
    // The layout a screen of that name has unless its class names another one.
    static QUrl defaultLayoutUrl(const QString& viewName);
    // The layout's root item while the screen shows; null before and after.
    QQuickItem* content() const { return content_; }

    bool isActive() const { return active_; }

    // Life cycle, called by the navigator.
    void contentCreated(QQuickItem* content);
    void activate();
    void deactivate();
    void remove();
    void layout(const QSizeF& stageSize);

signals:
    void titleChanged();
    void actionBarVisibleChanged();
    void backgroundColorChanged();
    void activeChanged();
    void viewActivate();
    void viewDeactivate();
    void removing();

protected:
    virtual void onContentCreated(QQuickItem*) {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onRemoving() {}
    // Every time the stage is laid out while the screen shows (after activation and on
    // each resize), with the stage's size in stage pixels.
    virtual void onLayout(const QSizeF&) {}

private:
    ScreenNavigator* navigator_;
    QString viewName_;
    cvl::Value data_;
    QString title_;
    bool actionBarVisible_ = true;
    QColor backgroundColor_;
    QPointer<QQuickItem> content_;
    bool active_ = false;
};

}  // namespace cvl::ui
