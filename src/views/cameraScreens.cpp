#include "views/screens.h"

#include "platform/ui/ScreenNavigator.h"

void registerCameraScreens(cvl::ui::ScreenNavigator&) {}
