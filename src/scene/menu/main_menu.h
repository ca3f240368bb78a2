#pragma once

#include "scene/widgets/place.h"

namespace skyrend {

class Engine;
class MainMenuGUI;
class Object;
class PromoBanners;
class SnapScroll;

MainMenuGUI& buildMainMenu(Engine& engine);

// The pieces of the main menu.

/// The modes' cards between two arrows, with a row of dots beneath.
SnapScroll& buildModeCarousel(Object& parent);
PromoBanners& buildPromoBanners(Object& parent, ui::Place place, SnapScroll& carousel);
/// The daily bonus message and the two pop-ups.
void buildMenuMessages(MainMenuGUI& menu, PromoBanners& banners);

}  // namespace skyrend
