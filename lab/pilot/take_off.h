#pragma once

#include "flow/game_mode.h"
#include "support/game_driver.h"

namespace skyrend::lab {

/// The level of a player who has won the whole career.
inline constexpr int kFreePlayLevel = 101;

/// A player at that level who is past the tutorial and the hints, and owns flares once the level has them.
GameSetup seasonedPlayer(int level, std::uint64_t seed = 1);

/// Lets a screen finish its entrance first.
void tapWhenReady(GameDriver& game, std::string_view path);

/// Turns the main menu's carousel to the mode with its arrows, and lets it come to rest.
void chooseMode(GameDriver& game, GameMode mode);

/// From the main menu through the briefing into a run of the career, survival or time attack.
void takeOff(GameDriver& game, GameMode mode = GameMode::career);
/// From the main menu into the Christmas lane, with the plane of that button.
void takeOffForChristmas(GameDriver& game, const std::string& plane = "normal");

}  // namespace skyrend::lab
