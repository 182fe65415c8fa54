#include "platform/ui/Label.h"

#include <QStringView>
#include <QTextBoundaryFinder>

namespace cvl::ui {

namespace {

// The length in UTF-16 units of the character at `at`.
qsizetype characterLength(const QString& text, qsizetype at) {
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
}

}  // namespace

QString boundedText(const QString& text, qsizetype maximum) {
    if (text.size() <= maximum) return text;  // no more units than the bound, so no more characters
    if (maximum <= 0) return {};
    // `cut` follows maximum - 1 characters, `end` maximum characters.
    qsizetype cut = 0;
    for (qsizetype chars = 0; chars < maximum - 1 && cut < text.size(); ++chars) cut += characterLength(text, cut);
    if (cut == text.size()) return text;
    const qsizetype end = cut + characterLength(text, cut);
    if (end == text.size()) return text;  // exactly maximum characters

    // Move the cut back to the start of the grapheme it falls in; the finder sees only the
    // kept part and the character after it.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, QStringView(text).left(end));
    graphemes.setPosition(cut);
    if (!graphemes.isAtBoundary()) {
        const qsizetype start = graphemes.toPreviousBoundary();
        if (start > 0) cut = start;  // one grapheme longer than the bound is cut between characters
    }
    QString drawn = text.left(cut);
    drawn += QChar(0x2026);
    return drawn;
}

}  // namespace cvl::ui
