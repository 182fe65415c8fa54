/*
 * Turns a record and a list's settings into the texts, picture addresses and colours of one row.
 * Text to be drawn passes through rowText, which bounds its length, while an icon's text address
 * is taken whole or refused, since a cut address would name something else. Each call reads the
 * record again, so a changed record or setting shows at the next call.
 */
#include "platform/ui/RowRenderer.h"

#include <cmath>

#include "platform/ui/Label.h"
#include "platform/ui/WebAddress.h"

namespace cvl::ui {

QUrl assetUrl(std::string_view path) {
    const QString text = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
    const QUrl url(text);
    // A text without a scheme is taken as relative: "assets/icons/rightarrow.gif" becomes
    // "qrc:/src/assets/icons/rightarrow.gif".
    if (!url.scheme().isEmpty()) return url;
    return QUrl(QStringLiteral("qrc:/src/") + text);
}

QUrl addressUrl(std::string_view address) {
    if (address.size() > maximumAddressLength) return {};
    QUrl url(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
    return isWebAddress(url) ? url : QUrl();
}

QString rowText(std::string_view utf8) {
    // A character is at most four bytes: this prefix holds every character that can show, and
    // a cut prefix has more characters than show.
    constexpr std::size_t prefixBytes = 4 * (maximumRowText + 1);
    // The cut at 1028 bytes may split a character, but the at least 1025 bytes before the broken
    // one hold 257 characters or more, so its replacement mark falls beyond the 256 kept.
    const std::string_view prefix = utf8.substr(0, prefixBytes);
    return boundedText(QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size())), maximumRowText);
}

QString fieldText(const cvl::ValueObject& record, std::string_view field) {
    const int index = record.propertyIndex(field);
    if (index < 0) return {};
    const cvl::Value value = record.readProperty(static_cast<std::size_t>(index));
    if (const auto* s = value.text()) return rowText(*s);
    if (const auto* i = value.get<std::int32_t>()) return QString::number(*i);
    // NaN shows as nothing. Other doubles get QString's default six significant digits, so
    // 1234567.0 reads "1.23457e+06".
    if (const auto* d = value.get<double>()) return std::isnan(*d) ? QString() : QString::number(*d);
    if (const auto* b = value.get<bool>()) return *b ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

RowRenderer::RowRenderer() : alternatingItemColors{QColor(0xFFFFFF), QColor(0xF1EEEE)} {}

QString RowRenderer::label(const cvl::ValueObject* record) const {
    return record && !labelField.empty() ? fieldText(*record, labelField) : QString();
}

QUrl RowRenderer::icon(const cvl::ValueObject* record) const {
    if (!record) return {};
    // A function's address goes straight to addressUrl, so iconFieldNamesAssets has no effect on
    // it.
    if (iconFunction) return addressUrl(iconFunction(*record));
    if (iconField.empty()) return {};
    const int index = record->propertyIndex(iconField);
    if (index < 0) return {};
    const cvl::Value value = record->readProperty(static_cast<std::size_t>(index));
    const std::string* text = value.text();
    // A text as it stands; a number as the row shows it.
    const std::string number = text ? std::string() : fieldText(*record, iconField).toStdString();
    // This view borrows from `value` or `number`, so both must stay alive until the URL is built.
    const std::string_view address = text ? std::string_view(*text) : std::string_view(number);
    // The length is checked here as well because the asset branch does not pass through
    // addressUrl.
    if (address.empty() || address.size() > maximumAddressLength) return {};
    if (iconFieldNamesAssets) {
        const QUrl path(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
        // The authority test keeps "//host/a.png", which has no scheme either, from being taken
        // for an asset path.
        if (path.isValid() && path.scheme().isEmpty() && path.authority().isEmpty()) return assetUrl(address);
    }
    return addressUrl(address);
}

QString RowRenderer::message(const cvl::ValueObject* record) const {
    if (!record) return {};
    if (messageFunction) return rowText(messageFunction(*record));
    return messageField.empty() ? QString() : fieldText(*record, messageField);
}

QColor RowRenderer::rowColor(int row) const {
    // Transparent, not invalid: an invalid colour draws as opaque black.
    if (alternatingItemColors.empty()) return QColor(Qt::transparent);
    return alternatingItemColors[static_cast<std::size_t>(row) % alternatingItemColors.size()];
}

}  // namespace cvl::ui
