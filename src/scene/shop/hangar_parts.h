#pragma once

#include "scene/widgets/widgets.h"

namespace skyrend {

class HangarRow;
class ShopGUI;
class ShopHandler;

/// The two tabs of planes and the card beneath them, which takes whatever height the place has.
HangarRow& buildShowroom(ShopGUI& gui, const ShopHandler& shop, ui::Place place);

inline constexpr float kPowerUpShopHeight = 208;
/// The card of flares and upgrades and, over the whole hangar, its not-enough-coins pop-up.
void buildPowerUpShop(ShopGUI& gui, ui::Place place, Object& planeRow);

}  // namespace skyrend
