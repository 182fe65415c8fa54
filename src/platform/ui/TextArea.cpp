/*
 * Stores the text and the editable flag and signals only real changes, so two-way bindings settle
 * instead of looping.
 */
#include "platform/ui/TextArea.h"

namespace cvl::ui {

TextArea::TextArea(QObject* parent) : QObject(parent) {}

void TextArea::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    emit textChanged();
}

void TextArea::setEditable(bool editable) {
    if (editable == editable_) return;
    editable_ = editable;
    emit editableChanged();
}

}  // namespace cvl::ui
