#include "platform/ui/navigateToURL.h"

#include <QDesktopServices>

namespace cvl::ui {

QUrl linkUrl(const QString& text) { return QUrl(text, QUrl::TolerantMode); }

bool navigateToURL(const QString& url, const std::optional<QString>& window) {
    (void)window;
    return QDesktopServices::openUrl(linkUrl(url));
}

}  // namespace cvl::ui
