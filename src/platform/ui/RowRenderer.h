#pragma once
// The settings of a list's rows and the texts and pictures they give for one record.
// A row class derives from RowRenderer, sets its fields in its constructor and may offer
// functions (an icon function, a message function) that build a text from the record.
#include <QColor>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ValueObject.h"

namespace cvl::ui {

// A relative asset path ("assets/icons/rightarrow.gif") as a resource URL; a URL with a
// scheme stays as it is. For the addresses the app writes itself (decorators, the pictures of
// its own lists), never for one from the site.
QUrl assetUrl(std::string_view path);

// At most this many characters of a text show in a row: more than a row's width holds, so that
// a long text is elided by the row as before, but never laid out in full.
inline constexpr qsizetype maximumRowText = 256;

// The text as a row draws it: boundedText (Label.h) at maximumRowText characters, so itself when
// it has at most that many, else its first characters and "…". Reads only the bytes it keeps.
QString rowText(std::string_view utf8);

// The property's value as a row shows it: the text (through rowText), a number in decimal,
// nothing when absent or when the record has no such property.
QString fieldText(const cvl::ValueObject& record, std::string_view field);

// The longest address, in bytes of its text, that a picture (a row icon, a detail or pan and
// zoom picture) is loaded from: far beyond any image address, signed ones included, and far
// below what building and converting a longer one costs. A longer address is not loaded, as
// one that fails; an address is never cut.
inline constexpr std::size_t maximumAddressLength = 8192;

// The URL a picture loads from this address from the site; none (nothing loaded) when the
// address is longer than maximumAddressLength or is not a web address (isWebAddress).
QUrl addressUrl(std::string_view address);

class RowRenderer {
public:
    using TextFunction = std::function<std::string(const cvl::ValueObject&)>;

    RowRenderer();
    virtual ~RowRenderer() = default;
    RowRenderer(const RowRenderer&) = delete;
    RowRenderer& operator=(const RowRenderer&) = delete;

    // Settings. A function, when set, wins over the field of the same item.
    std::string labelField;
    std::string iconField;
    // The icon field of a list the app writes itself: a relative path in it names one of the
    // app's own pictures (assetUrl). Otherwise, and for any other text in it, the field holds an
    // address from the site (addressUrl).
    bool iconFieldNamesAssets = false;
    TextFunction iconFunction;
    int iconHeight = 0;  // 0: the picture's own height
    int iconWidth = 0;   // 0: from the height and the picture's proportions
    std::string messageField;
    TextFunction messageFunction;
    std::string messageStyleName;
    std::string decorator;
    std::vector<QColor> alternatingItemColors;

    // What the row of `record` shows; a null record shows an empty row.
    QString label(const cvl::ValueObject* record) const;
    bool hasIcon() const { return iconFunction || !iconField.empty(); }
    // The icon's address, whole (a field's text is not cut as a drawn text is); none when it
    // is longer than maximumAddressLength, or when an address from the site (a field's, or an
    // icon function's) is not a web address.
    QUrl icon(const cvl::ValueObject* record) const;
    bool hasMessage() const { return messageFunction || !messageField.empty(); }
    QString message(const cvl::ValueObject* record) const;
    QUrl decoratorUrl() const { return decorator.empty() ? QUrl() : assetUrl(decorator); }
    // The row's background: its alternating colour; transparent when there are none.
    QColor rowColor(int row) const;
};

}  // namespace cvl::ui
