/*
 * Registers the trail-map, highway and contact screens with the navigator, each under its class
 * name; registerScreens calls this along with the other groups.
 */
#include "views/contact.h"
#include "views/highwayconditions.h"
#include "views/highwaylist.h"
#include "views/listTrailMaps.h"
#include "views/screens.h"
#include "views/viewMap.h"

#include "platform/ui/ScreenNavigator.h"

void registerRoadScreens(cvl::ui::ScreenNavigator& navigator) {
    // The string is a separate key that renaming the class does not change.
    navigator.registerScreen<listTrailMaps>(QStringLiteral("listTrailMaps"));
    navigator.registerScreen<viewMap>(QStringLiteral("viewMap"));
    navigator.registerScreen<highwaylist>(QStringLiteral("highwaylist"));
    navigator.registerScreen<highwayconditions>(QStringLiteral("highwayconditions"));
    navigator.registerScreen<contact>(QStringLiteral("contact"));
}
