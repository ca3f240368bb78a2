#pragma once

#include "playfield/missile.h"
#include "support/game_driver.h"

// Puts things on the field by hand, as the spawners would, at an offset from the plane.
namespace skyrend::lab {

Missile& stageMissile(GameDriver& game, std::size_t kind, Vec2 offset, float heading);
Object& stageCoin(GameDriver& game, Vec2 offset);
Object& stagePickUp(GameDriver& game, std::size_t kind, Vec2 offset);
/// Something that no list keeps track of, such as a flare or a bullet.
Object& stage(GameDriver& game, const Template& kind, Vec2 offset, float heading = 0);

}  // namespace skyrend::lab
