#pragma once
// Helpers for tests that drive screens in a real (offscreen) window.
#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace cvl::test {

// Runs the deleteLater()s posted so far.
inline void processDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The first item of that objectName in the visual tree under root (repeated and loaded
// items are not QObject children, so findChild misses them).
inline QQuickItem* findItem(const QQuickItem* root, const QString& objectName) {
    if (!root) return nullptr;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == objectName) return child;
        if (QQuickItem* found = findItem(child, objectName)) return found;
    }
    return nullptr;
}

// The item's rectangle in window coordinates.
inline QRectF windowRect(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A mouse click in the middle of the item, as the user gives it.
inline void tap(QQuickWindow* window, const QQuickItem* item) {
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, windowRect(item).center().toPoint());
}

// True when the item and all its ancestors are visible.
inline bool shows(const QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (!item->isVisible() || item->opacity() <= 0) return false;
    return true;
}

}  // namespace cvl::test
