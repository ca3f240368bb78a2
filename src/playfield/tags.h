#pragma once

#include <cstdint>

/// What the things on the play field know each other by when they touch.
namespace skyrend::tags {

inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kMissile = "Missile";
inline constexpr const char* kFlares = "Flares";
inline constexpr const char* kPlayerBullets = "PlayerBullets";  ///< the laser too
inline constexpr const char* kShockwave = "Shockwave";
inline constexpr const char* kBatwingShield = "BatwingShield";

/// Not a tag but a piece of the name of the line that ends the Christmas lane.
inline constexpr const char* kXmasBoundaryName = "xmas boundry";

/// The collider group of the plane and its weapons, which have nothing to tell each other.
inline constexpr std::int16_t kPlayerGroup = 1;

}  // namespace skyrend::tags
