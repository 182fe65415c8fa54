#pragma once
// A label's state: the text it shows, whole, and the bounded part of it that is drawn.
#include <QObject>
#include <QString>

namespace cvl::ui {

// At most this many characters of a label are drawn: some screenfuls of a detail screen, more
// than any real title or description holds, and few enough to lay out in a few tens of
// milliseconds at most, even as one unbroken word at a high density.
inline constexpr qsizetype maximumDrawnText = 4096;

// The text itself when it has at most `maximum` characters (a surrogate pair is one), else its
// first characters and "…", `maximum` in all. The cut falls between characters; where it would
// part a grapheme (a base character from its combining marks) it moves back to the grapheme's
// start, unless that grapheme is all that is kept. Reads only the characters it keeps.
QString boundedText(const QString& text, qsizetype maximum);

class Label : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // What a layout draws of the text: boundedText(text, maximumDrawnText).
    Q_PROPERTY(QString drawnText READ drawnText NOTIFY textChanged)

public:
    explicit Label(QObject* parent = nullptr) : QObject(parent) {}
    Label(const QString& text, QObject* parent)
        : QObject(parent), text_(text), drawn_(boundedText(text, maximumDrawnText)) {}

    QString text() const { return text_; }
    QString drawnText() const { return drawn_; }
    void setText(const QString& text) {
        if (text == text_) return;
        text_ = text;
        drawn_ = boundedText(text_, maximumDrawnText);
        emit textChanged();
    }

signals:
    void textChanged();

private:
    QString text_;
    QString drawn_;
};

}  // namespace cvl::ui
