/*
 * Offers a fixed table of trail maps as a list and pushes the chosen record to the screen that
 * shows the map large. No request is made here: the constructor builds all records, and only
 * addresses of pictures are put into them.
 */
#include "views/listTrailMaps.h"

#include "cvl_settings.h"
#include "platform/ui/ScreenNavigator.h"
#include "views/roadRows.h"

cvl::Value listTrailMaps::trailMaps() {
    // The thumbnails are the app's own; the large maps come from the site's image folder.
    struct Map {
        const char* name;
        // One name serves two pictures: "shoreline" gives "assets/trailmaps/shoreline-thumb.png"
        // for the row and "trailmap-shoreline.jpg" in the site's image folder. A renamed entry
        // needs both files under the new name.
        const char* file;
        const char* subtitle;
    };
    // The rows keep this order, and no address depends on an entry's position, so entries can be
    // moved freely.
    static constexpr Map maps[] = {
        {"Shoreline Loop", "shoreline", "6.2 mi around the north bay, mostly level"},
        {"Cinder Ridge Trail", "cinder-ridge", "4.8 mi climb to the fire tower overlook"},
        {"Pine Hollow Ski Trails", "pine-hollow", "14 km of groomed classic and skate loops"},
        {"Lakeland Snowmobile Routes", "snowmobile", "Groomed corridors from town to the state trail"},
        {"Paddle Routes", "paddle", "Marked canoe routes to the islands and the river inlet"},
    };
    std::vector<cvl::Value> items;
    for (const Map& m : maps)
        items.emplace_back(cvl::RecordPtr(std::make_shared<TrailMapItem>(
            m.name, std::string("assets/trailmaps/") + m.file + "-thumb.png", m.subtitle,
            cvl::settings::imageFolderUrl() + "trailmap-" + m.file + ".jpg")));
    return cvl::makeList(std::move(items));
}

listTrailMaps::listTrailMaps(const Context& context, QObject* parent)
    : Screen(context, parent), my_m_list(trailMaps()), mapList(std::make_unique<listTrailMapsRow>()) {
    setTitle(QStringLiteral("Trail Maps"));
    mapList.setDataProvider(my_m_list);
    connect(&mapList, &cvl::ui::ListControl::change, this, &listTrailMaps::myList_changeHandler);
}

void listTrailMaps::myList_changeHandler() {
    // Both the item and the navigator may be null; then nothing is pushed.
    if (const cvl::RecordPtr item = mapList.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("viewMap"), cvl::Value(item));
}
