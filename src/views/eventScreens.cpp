/*
 * Registers the event and deal screens by name; each name must equal the string given to pushView,
 * such as "dealsDisplay" in dealsList.
 */
#include "platform/ui/ScreenNavigator.h"
#include "views/EventDisplay.h"
#include "views/Events.h"
#include "views/dealsDisplay.h"
#include "views/dealsList.h"
#include "views/screens.h"

void registerEventScreens(cvl::ui::ScreenNavigator& navigator) {
    navigator.registerScreen<Events>(QStringLiteral("Events"));
    navigator.registerScreen<EventDisplay>(QStringLiteral("EventDisplay"));
    navigator.registerScreen<dealsList>(QStringLiteral("dealsList"));
    navigator.registerScreen<dealsDisplay>(QStringLiteral("dealsDisplay"));
}
