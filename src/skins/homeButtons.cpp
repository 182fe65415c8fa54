#include "skins/homeButtons.h"

const QStringList& homeButtons::states() {
    static const QStringList names{QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"),
                                   QStringLiteral("disabled")};
    return names;
}

homeButtons::homeButtons(const QString& label, QObject* parent) : QObject(parent), label_(label) {}

QString homeButtons::currentState() const {
    if (!enabled_) return states()[3];
    if (pressed_) return states()[2];
    if (hovered_) return states()[1];
    return states()[0];
}

QStringList homeButtons::content() const {
    if (currentState() == states()[2])
        return {QStringLiteral("hldownstroke1"), QStringLiteral("hldownstroke2"), QStringLiteral("labelDisplay")};
    return {QStringLiteral("labelDisplay")};
}

qreal homeButtons::opacity() const { return enabled_ ? 1.0 : 0.5; }

void homeButtons::setLabel(const QString& label) {
    if (label == label_) return;
    label_ = label;
    emit labelChanged();
}

void homeButtons::stateMayHaveChanged(const QString& before) {
    if (currentState() != before) emit currentStateChanged();
}

void homeButtons::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    const QString before = currentState();
    enabled_ = enabled;
    emit enabledChanged();
    stateMayHaveChanged(before);
}

void homeButtons::setHovered(bool hovered) {
    const QString before = currentState();
    hovered_ = hovered;
    stateMayHaveChanged(before);
}

void homeButtons::setPressed(bool pressed) {
    const QString before = currentState();
    pressed_ = pressed;
    stateMayHaveChanged(before);
}
