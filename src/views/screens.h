#pragma once
// Registers every screen class of the app with the navigator, by its name.
namespace cvl::ui {
class ScreenNavigator;
}

void registerScreens(cvl::ui::ScreenNavigator& navigator);
