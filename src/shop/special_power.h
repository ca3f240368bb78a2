#pragma once

namespace skyrend {

/// What a special plane brings to a run that the save record has to remember.
enum class SpecialPower { none, shield, flares, shooter, booster, shockwave, laser, invisibility };

/// Clears the seven power flags of the save record.
void clearSpecialPlaneFlags();

/// Sets the power's flag and prepares its buttons, if it has any. The other flags stay as they are.
void grantSpecialPower(SpecialPower power);

}  // namespace skyrend
