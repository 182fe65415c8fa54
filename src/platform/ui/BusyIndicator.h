#pragma once
// A busy indicator's state. It turns while it is visible and in its screen's content.
#include <QObject>

namespace cvl::ui {

class BusyIndicator : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)

public:
    explicit BusyIndicator(QObject* parent = nullptr);

    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

signals:
    void visibleChanged();

private:
    bool visible_ = true;
};

}  // namespace cvl::ui
