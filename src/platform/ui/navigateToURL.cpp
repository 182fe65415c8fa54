#include "platform/ui/navigateToURL.h"

#include <QDesktopServices>

namespace cvl::ui {

namespace {

// The site's text as one line: blanks and control characters, in runs, become one blank.
QString oneLine(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return line.simplified();
}

QUrl textLink(const QString& scheme, const QString& text, const QByteArray& keep) {
    const QString address = oneLine(text);
    if (address.isEmpty()) return {};
    QUrl url;
    url.setScheme(scheme);
    // Tolerant mode keeps the percent-encoded delimiters as they are.
    url.setPath(QString::fromLatin1(QUrl::toPercentEncoding(address, keep)), QUrl::TolerantMode);
    return url;
}

}  // namespace

QUrl linkUrl(const QString& text) { return QUrl(text, QUrl::TolerantMode); }

QUrl telUrl(const QString& phone) { return textLink(QStringLiteral("tel"), phone, QByteArrayLiteral(" ()+*")); }

QUrl mailtoUrl(const QString& address) {
    return textLink(QStringLiteral("mailto"), address, QByteArrayLiteral(" +@"));
}

bool navigateToURL(const QString& url, const std::optional<QString>& window) {
    (void)window;
    return QDesktopServices::openUrl(linkUrl(url));
}

bool navigateToURL(const QUrl& url) {
    if (url.isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace cvl::ui
