/*
 * Keeps two lists, the ordered elements and the item attached to each, and brings the scene in
 * line with them in sync(). Every change ends in sync(), which does nothing until a container is
 * set, so the layout may attach items and set the container in any order.
 */
#include "platform/ui/ScreenContent.h"

#include <algorithm>

namespace cvl::ui {

ScreenContent::ScreenContent(QObject* parent) : QObject(parent) {}

int ScreenContent::indexOf(const QObject* element) const {
    const auto it = std::find(elements_.begin(), elements_.end(), element);
    return it == elements_.end() ? -1 : static_cast<int>(it - elements_.begin());
}

void ScreenContent::addElement(QObject* element) {
    if (!element) return;
    std::erase(elements_, element);
    elements_.push_back(element);
    sync();
    emit elementsChanged();
}

void ScreenContent::removeElement(QObject* element) {
    if (!contains(element)) return;
    std::erase(elements_, element);
    sync();
    emit elementsChanged();
}

void ScreenContent::setContainer(QQuickItem* container) {
    container_ = container;
    sync();
}

void ScreenContent::attachItem(QObject* element, QQuickItem* item) {
    if (!element || !item) return;
    std::erase_if(items_, [&](const auto& e) { return e.first == element; });
    items_.emplace_back(element, item);
    sync();
}

void ScreenContent::sync() {
    if (!container_) return;
    QQuickItem* previous = nullptr;
    for (QObject* element : elements_) {
        const auto it = std::find_if(items_.begin(), items_.end(), [&](const auto& e) { return e.first == element; });
        // An element with no item yet, or whose item was destroyed (the QPointer is then null), is
        // passed over without breaking the order of the others.
        if (it == items_.end() || !it->second) continue;
        QQuickItem* item = it->second;
        // The parent is set first because stackAfter() works only between siblings.
        if (item->parentItem() != container_) item->setParentItem(container_);
        if (previous) item->stackAfter(previous);
        previous = item;
    }
    // A removed element's item loses its parent item but stays listed, so adding the element again
    // brings it back.
    for (const auto& [element, item] : items_)
        if (item && !contains(element) && item->parentItem() == container_) item->setParentItem(nullptr);
}

}  // namespace cvl::ui
