#include "views/maplisting.h"

#include "cvl_settings.h"
#include "platform/core/UrlEncoding.h"

maplisting::maplisting(const Context& context, QObject* parent) : WebPageScreen(context, parent) {
    setTitle(QStringLiteral("Map View"));
    setActionBarVisible(false);
}

std::string maplisting::mapPageAddress(std::string_view city) {
    return cvl::settings::mapPageBase() + "?f=q&source=s_q&hl=en&geocode=&q=" + cvl::percentEncode(city) +
           "&z=14&sensor=false&output=html";
}

void maplisting::takeData() {
    // The pushed value as text; an absent one reads "null", as it would in a joined text.
    city_ = QString::fromStdString(cvl::joinText(data().optionalText()));
}

QString maplisting::pageAddress() const {
    return QString::fromStdString(mapPageAddress(city_.toStdString()));
}

QRect maplisting::viewPortFor(const QSize& stageSize, double) const { return {0, 0, stageSize.width(), stageSize.height()}; }
