#include "views/screens.h"

#include "platform/ui/ScreenNavigator.h"

void registerClassifiedScreens(cvl::ui::ScreenNavigator&) {}
