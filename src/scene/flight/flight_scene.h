#pragma once

#include "scene/widgets/place.h"

namespace skyrend {

class Engine;
class PlayerManager;
class ShopHandler;

/// The 46 planes and the lists of those that are lent.
ShopHandler& buildCatalogue(Engine& engine);

/// The camera with its skies, clouds and effects.
void buildSky(Engine& engine);

namespace flight {
/// The joystick's ring, in the middle of the screen's bottom edge.
inline constexpr ui::Place kJoystickPlace = ui::bottom(0, 104, 120, 120);
}  // namespace flight

/// The maker of the plane, and the steering controls. These lie under every screen, so it comes before them.
PlayerManager& buildPlayer(Engine& engine);

}  // namespace skyrend
