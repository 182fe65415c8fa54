#pragma once
// The one rule for every address that the site names (a row icon or photo, a detail or pan and
// zoom picture, a web page): it loads only over the web. Any other address (data:, file:, qrc:,
// image:, about:, javascript: ..., or one with no scheme, which a loader would resolve against
// the app's own resources) loads and reads nothing.
#include <QUrl>

namespace cvl::ui {

// An http or https URL that names a host. QUrl lower-cases the scheme ("FILE:" is file:) and
// takes a text with blanks or control characters before or inside its scheme as invalid, so no
// spelling passes here that a loader would read as another scheme.
inline bool isWebAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace cvl::ui
