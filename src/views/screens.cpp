/*
 * Fills the navigator with the app's screens: the home, directory, map and website screens
 * directly, then the events, classified, camera and road groups through their own functions.
 */
#include "views/screens.h"

#include "platform/ui/ScreenNavigator.h"
#include "views/cindervalelocalHomeView.h"
#include "views/listSubCategories.h"
#include "views/listingCategories.h"
#include "views/listingDisplay.h"
#include "views/listingResults.h"
#include "views/maplisting.h"
#include "views/viewWebsite.h"

void registerScreens(cvl::ui::ScreenNavigator& navigator) {
    navigator.registerScreen<cindervalelocalHomeView>(QStringLiteral("cindervalelocalHomeView"));
    navigator.registerScreen<listingCategories>(QStringLiteral("listingCategories"));
    navigator.registerScreen<listSubCategories>(QStringLiteral("listSubCategories"));
    // pushView is given these same strings, as when listingResults pushes "listingDisplay", so a
    // changed name must change at its callers too.
    navigator.registerScreen<listingResults>(QStringLiteral("listingResults"));
    navigator.registerScreen<listingDisplay>(QStringLiteral("listingDisplay"));
    navigator.registerScreen<maplisting>(QStringLiteral("maplisting"));
    navigator.registerScreen<viewWebsite>(QStringLiteral("viewWebsite"));
    registerEventScreens(navigator);
    registerClassifiedScreens(navigator);
    registerCameraScreens(navigator);
    registerRoadScreens(navigator);
}
