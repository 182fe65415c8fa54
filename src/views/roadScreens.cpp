#include "views/screens.h"

#include "platform/ui/ScreenNavigator.h"

void registerRoadScreens(cvl::ui::ScreenNavigator&) {}
