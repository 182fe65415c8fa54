#pragma once
// The ordered top-level elements of a screen's content. Elements are the controls' state
// objects; removing one takes it out of the content, adding one puts it last. When the QML
// layout has attached its items, each element's item is kept in the container in the same
// order (a removed element's item leaves the scene), so the layout follows the content.
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace cvl::ui {

class ScreenContent : public QObject {
    Q_OBJECT
public:
    explicit ScreenContent(QObject* parent = nullptr);

    // The elements in order.
    const std::vector<QObject*>& elements() const { return elements_; }
    bool contains(const QObject* element) const { return indexOf(element) >= 0; }
    int indexOf(const QObject* element) const;

    // Adds the element as the last one (moving it there if it is already in).
    void addElement(QObject* element);
    // Takes the element out; nothing happens when it is not in.
    void removeElement(QObject* element);

    // Called by the layout: the items are children of `container` and stand for elements.
    Q_INVOKABLE void setContainer(QQuickItem* container);
    Q_INVOKABLE void attachItem(QObject* element, QQuickItem* item);

signals:
    void elementsChanged();

private:
    void sync();

    std::vector<QObject*> elements_;
    QPointer<QQuickItem> container_;
    std::vector<std::pair<QObject*, QPointer<QQuickItem>>> items_;
};

}  // namespace cvl::ui
