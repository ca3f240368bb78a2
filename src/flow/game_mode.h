#pragma once

#include <optional>

namespace skyrend {

/// In the order of the main menu's carousel.
enum class GameMode { career, multiplayer, tournament, events, duels, survival, timeattack };

inline constexpr int kGameModeCount = 7;

/// The mode that the carousel shows.
GameMode currentMode();
bool isChristmas();
/// Switches the Christmas variant off, if it is on, and gives back the player's own plane, sky and controls.
void leaveChristmas();
/// The mode whose rules apply: none in the Christmas variant, whatever the carousel shows.
std::optional<GameMode> modeInPlay();

/// Multiplayer or duels are in play.
bool isMatchInPlay();
/// Career or events are in play: the modes with objectives.
bool areObjectivesInPlay();

}  // namespace skyrend
