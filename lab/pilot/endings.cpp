/*
 * Brings a run to its end by setting the game's own counters or blowing up the plane, then waits
 * for the panels that follow. A win sets each objective's counter to its goal and taps the
 * level-up; a crash leads to the continue offer or on to the results. After a panel shows, half a
 * second passes before anything else is checked.
 */
#include "lab/pilot/endings.h"

#include <algorithm>

#include "engine/ui/touch_guard.h"
#include "flow/plane.h"
#include "flow/timer.h"
#include "lab/pilot/take_off.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"

namespace skyrend::lab {
namespace {

constexpr float kSettleSeconds = 0.5F;
constexpr float kLongRunSeconds = 12;

/// Until the results take taps, which they do not at first.
void settle(GameDriver& game, std::string_view results) {
    game.waitUntil([&] { return !refusesTouches(*game.find(results)); });
}

}  // namespace

void meet(const Objective& objective) {
    MissionManager& missions = *MissionManager::instance;
    switch (objective.kind) {
        case ObjectiveKind::survivalTime:
            InGameGUI::instance->timer = static_cast<float>(objective.goal);
            break;
        case ObjectiveKind::powerUpsCollection: missions.powersCollected = objective.goal; break;
        case ObjectiveKind::flaresHit: missions.missilesDestroyByFlares = objective.goal; break;
        case ObjectiveKind::evades: missions.missilesDestroyed = objective.goal; break;
        case ObjectiveKind::coinCollection: missions.coinPointsCollected = objective.goal; break;
    }
}

void winRun(GameDriver& game) {
    // This sets only the counters; the game itself still has to notice and offer the level-up,
    // which the next line waits for.
    std::ranges::for_each(runObjectives(), meet);
    tapWhenReady(game, "CareerDisplay/levelUp");
    game.waitFor("Results");
    game.wait(kSettleSeconds);
    settle(game, "Results");
}

void crashToOffer(GameDriver& game) {
    // The timer is only ever raised: 3 becomes 12, while 20 stays 20.
    Timer::instance->timer = std::max(Timer::instance->timer, kLongRunSeconds);
    Plane::instance->Explode();
    game.waitFor("ContinueOffer");
    game.wait(kSettleSeconds);
}

void crashUntilResultsOpen(GameDriver& game, std::string_view results) {
    Plane::instance->Explode();
    // A crash can lead to either panel, so waiting for the results alone could hang on an offer
    // nobody answers.
    game.waitUntil([&] { return game.isShown(results) || game.isShown("ContinueOffer"); });
    if (game.isShown("ContinueOffer")) tapWhenReady(game, "ContinueOffer/decline");
    game.waitFor(results);
    game.wait(kSettleSeconds);
}

void crashToResults(GameDriver& game, std::string_view results) {
    crashUntilResultsOpen(game, results);
    settle(game, results);
}

}  // namespace skyrend::lab
