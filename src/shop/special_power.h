#pragma once

namespace skyrend {

class ShopItem;

/// What a special plane brings to a run that the save record has to remember.
enum class SpecialPower { none, shield, flares, shooter, booster, shockwave, laser, invisibility };

/// Clears the seven power flags of the save record.
void clearSpecialPlaneFlags();

/// Sets the power's flag and prepares its buttons, if it has any. The other flags stay as they are.
void grantSpecialPower(SpecialPower power);

/// Gives the flags and the power buttons to the plane that is flown from now on: its own power, and
/// nothing of the plane flown before it.
void takePowerOf(const ShopItem& plane);

}  // namespace skyrend
