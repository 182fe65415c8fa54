/*
 * Keeps the pushed address, empty when there is none, and places its page below the action bar.
 */
#include "views/viewWebsite.h"

viewWebsite::viewWebsite(const Context& context, QObject* parent) : WebPageScreen(context, parent) {
    setTitle(QStringLiteral("Website"));
    setActionBarVisible(true);
}

void viewWebsite::takeData() {
    const auto text = data().optionalText();
    website_ = text ? QString::fromStdString(*text) : QString();
}

QString viewWebsite::pageAddress() const { return website_; }

QRect viewWebsite::viewPortFor(const QSize& stageSize, double densityScale) const {
    // At density 2 the top is 150; the height is not reduced by it, so the view ends 150 below the
    // stage.
    return {0, qRound(viewPortTop * densityScale), stageSize.width(), stageSize.height()};
}
