#pragma once

#include "flow/game_mode.h"
#include "lab/pilot/pilot.h"

// Single runs of a whole game, from the main menu on and without continuing after a death.
namespace skyrend::lab {

/// How one run went.
struct Sortie {
    float seconds = 0;
    int score = 0;
    int collisions = 0;  ///< missiles lured into each other, or shot down
    int coins = 0;       ///< collected and paid by the results
    bool won = false;
};

/// Never touches the screen.
Sortie flyStraight(const GameSetup& setup, float limit);
/// Stays up for as long as it can, and plays on when the objectives are met.
Sortie survive(const GameSetup& setup, GameMode mode, PilotSkill skill, float limit);
/// Flies for the objectives, takes the level-up, and goes on to the results.
Sortie attemptLevel(const GameSetup& setup, PilotSkill skill, float limit);
Sortie flyChristmas(const GameSetup& setup, PilotSkill skill, float limit);

}  // namespace skyrend::lab
