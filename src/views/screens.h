#pragma once
// Registers every screen class of the app with the navigator, by its name.
namespace cvl::ui {
class ScreenNavigator;
}

void registerScreens(cvl::ui::ScreenNavigator& navigator);

// Each part of the app registers its own screens.
void registerEventScreens(cvl::ui::ScreenNavigator& navigator);       // events and deals
void registerClassifiedScreens(cvl::ui::ScreenNavigator& navigator);  // classified ads
void registerCameraScreens(cvl::ui::ScreenNavigator& navigator);      // live cameras
void registerRoadScreens(cvl::ui::ScreenNavigator& navigator);        // trail maps, highways, contact
