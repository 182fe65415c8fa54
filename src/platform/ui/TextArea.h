#pragma once
// A text area's state: its text and whether the user may edit it.
#include <QObject>
#include <QString>

namespace cvl::ui {

class TextArea : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool editable READ isEditable WRITE setEditable NOTIFY editableChanged)

public:
    explicit TextArea(QObject* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);

signals:
    void textChanged();
    void editableChanged();

private:
    QString text_;
    bool editable_ = true;
};

}  // namespace cvl::ui
