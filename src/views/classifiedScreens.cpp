/*
 * Registers the four classified screens under the names that other screens push. The strings must
 * match those in the pushView calls exactly: classifiedCategorys, for example, pushes
 * "classifiedListings", which in turn pushes "classifiedDisplay".
 */
#include "views/screens.h"

#include "platform/ui/ScreenNavigator.h"
#include "views/ClassifiedTopCategory.h"
#include "views/classifiedCategorys.h"
#include "views/classifiedDisplay.h"
#include "views/classifiedListings.h"

void registerClassifiedScreens(cvl::ui::ScreenNavigator& navigator) {
    navigator.registerScreen<ClassifiedTopCategory>(QStringLiteral("ClassifiedTopCategory"));
    navigator.registerScreen<classifiedCategorys>(QStringLiteral("classifiedCategorys"));
    navigator.registerScreen<classifiedListings>(QStringLiteral("classifiedListings"));
    navigator.registerScreen<classifiedDisplay>(QStringLiteral("classifiedDisplay"));
}
