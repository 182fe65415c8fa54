#pragma once
// A label's state: the text it shows.
#include <QObject>
#include <QString>

namespace cvl::ui {

class Label : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit Label(QObject* parent = nullptr) : QObject(parent) {}
    Label(const QString& text, QObject* parent) : QObject(parent), text_(text) {}

    QString text() const { return text_; }
    void setText(const QString& text) {
        if (text == text_) return;
        text_ = text;
        emit textChanged();
    }

signals:
    void textChanged();

private:
    QString text_;
};

}  // namespace cvl::ui
