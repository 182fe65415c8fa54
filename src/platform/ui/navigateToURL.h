#pragma once
// Hands a link ("tel:", "mailto:", "market:", a web address) to the device.
#include <QString>
#include <QUrl>
#include <optional>

namespace cvl::ui {

// The URL exactly as the link text reads: no scheme is added and nothing is fixed up, so
// QUrl::toString() gives the text back ("tel:555 1234" stays as written).
QUrl linkUrl(const QString& text);

// Opens the link through the device's link hand-off. The target window, when named, has no
// meaning on the device and is not used. Answers whether the device took the link.
bool navigateToURL(const QString& url, const std::optional<QString>& window = std::nullopt);

}  // namespace cvl::ui
