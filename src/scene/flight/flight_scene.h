#pragma once

namespace skyrend {

class Engine;
class PlayerManager;
class ShopHandler;

/// The 46 planes and the lists of those that are lent.
ShopHandler& buildCatalogue(Engine& engine);

/// The camera with its skies, clouds and effects.
void buildSky(Engine& engine);

/// The maker of the plane, and the steering controls. These lie under every screen, so it comes before them.
PlayerManager& buildPlayer(Engine& engine);

}  // namespace skyrend
