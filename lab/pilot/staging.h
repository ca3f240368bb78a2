#pragma once

#include "flow/game_mode.h"
#include "playfield/missile.h"
#include "support/game_driver.h"

// Puts things on the field by hand, as the spawners would, at an offset from the plane.
namespace skyrend::lab {

/// Takes off into a run in which nothing appears but what is staged, and the successors of staged coins.
void takeOffIntoEmptySky(GameDriver& game, GameMode mode = GameMode::career);

/// The kinds of pick-up, in the spawner's order.
enum class PickUpKind { shield, shockWave, guns, flares, booster, invisibility, laser, planeSwitch };
inline constexpr int kPickUpKinds = 8;

Missile& stageMissile(GameDriver& game, std::size_t kind, Vec2 offset, float heading);
Object& stageBat(GameDriver& game, Vec2 offset);
Object& stageCoin(GameDriver& game, Vec2 offset);
Object& stagePickUp(GameDriver& game, PickUpKind kind, Vec2 offset = {});
/// Something that no list keeps track of, such as a flare or a bullet.
Object& stage(GameDriver& game, const Template& kind, Vec2 offset, float heading = 0);

}  // namespace skyrend::lab
