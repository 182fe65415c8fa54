#include "views/screens.h"

#include "platform/ui/ScreenNavigator.h"

void registerEventScreens(cvl::ui::ScreenNavigator&) {}
