/*
 * Ties the two camera screen classes to the names under which pushView opens them.
 */
#include "views/screens.h"

#include "platform/ui/ScreenNavigator.h"
#include "views/livecams.h"
#include "views/resortcams.h"

void registerCameraScreens(cvl::ui::ScreenNavigator& navigator) {
    navigator.registerScreen<resortcams>(QStringLiteral("resortcams"));
    navigator.registerScreen<livecams>(QStringLiteral("livecams"));
}
