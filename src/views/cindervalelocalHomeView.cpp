/*
 * Builds the home screen from homeButtonTable: each entry yields a skin object and a property map,
 * and a tap looks the entry up again by index to push its screen.
 */
#include "views/cindervalelocalHomeView.h"

#include "platform/ui/ScreenNavigator.h"
#include "skins/homeButtons.h"

cindervalelocalHomeView::cindervalelocalHomeView(const Context& context, QObject* parent)
    : Screen(context, parent) {
    setTitle(QStringLiteral("Cindervale Lake"));
    setActionBarVisible(true);
    setBackgroundColor(QColor::fromRgb(backgroundRgb));
    // Table, skins_ and buttons_ share one index, so entry 2 is "Live Cams" in all three.
    for (std::size_t i = 0; i < homeButtonTable.size(); ++i) {
        const Button& b = homeButtonTable[i];
        skins_[i] = new homeButtons(QString::fromUtf8(b.caption), this);
        buttons_.append(QVariantMap{
            {QStringLiteral("name"), QString::fromUtf8(b.viewName)},
            {QStringLiteral("caption"), QString::fromUtf8(b.caption)},
            {QStringLiteral("icon"), QUrl(QString::fromUtf8(b.icon))},
            {QStringLiteral("smallIcon"), QUrl(QString::fromUtf8(b.smallIcon))},
            {QStringLiteral("skin"), QVariant::fromValue<QObject*>(skins_[i])},
        });
    }
}

// An index outside 0 to 7 gives null instead of reading past the array.
homeButtons* cindervalelocalHomeView::skin(int index) const {
    return index >= 0 && index < static_cast<int>(skins_.size()) ? skins_[index] : nullptr;
}

void cindervalelocalHomeView::button_clickHandler(int index) {
    if (index < 0 || index >= static_cast<int>(homeButtonTable.size()) || !navigator()) return;
    // A disabled skin swallows the tap. The index was checked above against the table, which is as
    // long as skins_.
    if (!skins_[index]->isEnabled()) return;
    navigator()->pushView(QString::fromUtf8(homeButtonTable[index].viewName));
}
