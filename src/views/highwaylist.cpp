/*
 * Offers a fixed table of roads as a list. The constructor builds the records once and hands them
 * to the list; a selection pushes the chosen record, from which the next screen reads its name and
 * conditions address.
 */
#include "views/highwaylist.h"

#include "cvl_settings.h"
#include "platform/ui/ScreenNavigator.h"
#include "views/roadRows.h"

cvl::Value highwaylist::highways() {
    // The thumbnails are the app's own; the conditions pages are the site's.
    struct Road {
        const char* name;
        // The bare name of the thumbnail: "county-12" becomes "assets/highways/county-12.png".
        const char* file;
        const char* subtitle;
    };
    static constexpr Road roads[] = {
        {"Highway 34", "highway-34", "Along the south shore to Marrow Falls"},
        {"Highway 71", "highway-71", "North over the Ash River bridge"},
        {"Highway 200", "highway-200", "East through Tamarack State Forest"},
        {"County Road 12", "county-12", "The lake loop past the public landings"},
    };
    std::vector<cvl::Value> items;
    // Numbers the conditions pages by table position, not by road number: "Highway 34" gets
    // highway-1.html and "County Road 12" highway-4.html. Inserting or reordering entries
    // therefore changes which page a road opens.
    int n = 0;
    for (const Road& r : roads)
        items.emplace_back(cvl::RecordPtr(std::make_shared<HighwayItem>(
            r.name, std::string("assets/highways/") + r.file + ".png", r.subtitle,
            std::string("http://") + cvl::settings::siteHost + "/pages/highway-" + std::to_string(++n) + ".html")));
    return cvl::makeList(std::move(items));
}

highwaylist::highwaylist(const Context& context, QObject* parent)
    : Screen(context, parent), my_r_list(highways()), resortList(std::make_unique<highwaylistRow>()) {
    setTitle(QStringLiteral("Highway List"));
    resortList.setDataProvider(my_r_list);
    // Connected after the data is set, so filling the list cannot push a screen.
    connect(&resortList, &cvl::ui::ListControl::change, this, &highwaylist::myList_changeHandler);
}

void highwaylist::myList_changeHandler() {
    if (const cvl::RecordPtr item = resortList.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("highwayconditions"), cvl::Value(item));
}
