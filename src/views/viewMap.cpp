/*
 * Gives the base screen maplardge as its picture property and passes the picture's HTTP status to
 * it.
 */
#include "views/viewMap.h"

viewMap::viewMap(const Context& context, QObject* parent)
    : PanZoomPictureScreen(context, std::make_unique<viewMapSponsorRow>(), "maplardge", parent) {
    setTitle(QStringLiteral("Map View"));
    connect(&maplardge, &cvl::ui::Picture::httpStatus, this, &viewMap::img_httpStatus);
}
