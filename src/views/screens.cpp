#include "views/screens.h"

#include "platform/ui/ScreenNavigator.h"
#include "views/cindervalelocalHomeView.h"

void registerScreens(cvl::ui::ScreenNavigator& navigator) {
    navigator.registerScreen<cindervalelocalHomeView>(QStringLiteral("cindervalelocalHomeView"));
}
