/*
 * Gives the base screen big_url as its picture property and passes camUrl's HTTP status to it.
 */
#include "views/livecams.h"

livecams::livecams(const Context& context, QObject* parent)
    : PanZoomPictureScreen(context, std::make_unique<livecamsSponsorRow>(), "big_url", parent) {
    setTitle(QStringLiteral("Live Cams"));
    connect(&camUrl, &cvl::ui::Picture::httpStatus, this, &livecams::img_httpStatus);
}
