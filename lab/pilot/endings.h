#pragma once

#include "run/objective.h"
#include "support/game_driver.h"

// Short cuts to the ends of a run.
namespace skyrend::lab {

/// Sets the run's counter of that kind to the goal.
void meet(const Objective& objective);
/// Meets every objective, takes the level-up and waits until the results take taps.
void winRun(GameDriver& game);
/// Blows up the plane late enough in the run to be offered a continue, and waits for the offer.
void crashToOffer(GameDriver& game);
/// Blows up the plane, turns down a continue and waits until the results take taps.
void crashToResults(GameDriver& game, std::string_view results = "Results");
/// The same, but only until the results have opened.
void crashUntilResultsOpen(GameDriver& game, std::string_view results = "Results");

}  // namespace skyrend::lab
