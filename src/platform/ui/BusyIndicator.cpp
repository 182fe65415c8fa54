/*
 * Holds one visibility flag and emits visibleChanged only when a set alters it.
 */
#include "platform/ui/BusyIndicator.h"

namespace cvl::ui {

BusyIndicator::BusyIndicator(QObject* parent) : QObject(parent) {}

void BusyIndicator::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    emit visibleChanged();
}

}  // namespace cvl::ui
