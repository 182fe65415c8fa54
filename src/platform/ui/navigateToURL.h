#pragma once
// Hands a link ("tel:", "mailto:", "market:", a web address) to the device.
#include <QString>
#include <QUrl>
#include <optional>

namespace cvl::ui {

// The URL exactly as the link text reads: no scheme is added and nothing is fixed up, so
// QUrl::toString() gives the text back ("tel:555 1234" stays as written). For links the app
// writes itself; a link made from the site's text is made by telUrl or mailtoUrl.
QUrl linkUrl(const QString& text);

// The link that dials the phone number or writes to the address that a text from the site
// holds. The text is only the link's address part: every run of blanks and control characters
// (line breaks, tabs) becomes one blank and the ends are trimmed, then everything but letters,
// digits, "-._~" and the blank is percent-encoded, except "()+*" in a phone number and "+@" in
// an address. So "?", "#" (%23, also where a dialler reads it), "&", "=", ";", "%" and "/" in
// the text stay in the address: they add no query, fragment, parameter, header or line.
// "555 1234" gives "tel:555 1234" (QUrl::toString; %20 when encoded). A text with nothing left
// gives an empty URL, which opens nothing.
QUrl telUrl(const QString& phone);
QUrl mailtoUrl(const QString& address);

// Opens the link through the device's link hand-off. The target window, when named, has no
// meaning on the device and is not used. Answers whether the device took the link.
bool navigateToURL(const QString& url, const std::optional<QString>& window = std::nullopt);
// The same for a link already made; an empty one opens nothing and answers false.
bool navigateToURL(const QUrl& url);

}  // namespace cvl::ui
