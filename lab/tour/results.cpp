/*
 * Takes pictures of the results after won runs at several levels and after runs lost in different
 * ways. Most start from a shared run that already has a score, and are then ended by a win, a
 * crash or an expired timer.
 */
#include "flow/gui_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "lab/pilot/endings.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"
#include "run/in_game_gui.h"

namespace skyrend::lab {
namespace {

GameDriver& startScoredRun(Tour& tour, int level, GameMode mode = GameMode::career) {
    GameDriver& game = tour.start(seasonedPlayer(level));
    takeOffIntoEmptySky(game, mode);
    game.wait(3);
    // Points are added directly, so the results have a score to show without any flying for it.
    ScoreHandler::instance->increaseScore(1240);
    return game;
}

void walkWins(Tour& tour) {
    for (const int level : {1, 3, 6, 9, 14, 100}) {
        GameDriver& game = startScoredRun(tour, level);
        // Set for level 9 alone, and before the win, so that the flag is in place when the results
        // are worked out.
        savedState().isHH = level == 9;
        winRun(game);
        game.wait(0.8F);
        tour.shoot("results-won-" + std::to_string(level));
    }
}

void walkLosses(Tour& tour) {
    GameDriver& career = startScoredRun(tour, 92);
    meet(runObjectives().at(1));
    crashToResults(career);
    tour.shoot("results-lost");
    career.tap("Results/doubleCoins");
    career.waitFor("Results/rewardPopup");
    career.wait(1);
    if (career.isShown("Clip")) career.tap("Clip/close");
    tour.shoot("results-doubled");
    career.tap("rewardPopup/ok");
    tour.shoot("results-doubled-closed");

    // This run skips the shared start on purpose, because the points added there would give it a
    // bonus.
    GameDriver& scoreless = tour.start(seasonedPlayer(8));
    takeOffIntoEmptySky(scoreless, GameMode::career);
    crashToResults(scoreless);
    tour.shoot("results-no-bonus");

    crashToResults(startScoredRun(tour, 8, GameMode::survival));
    tour.shoot("results-survival");

    GameDriver& timeAttack = startScoredRun(tour, 8, GameMode::timeattack);
    // Emptying the timer ends the run by itself, so this scene waits for the results instead of
    // crashing.
    GUIManager::instance->inGameGUI->timeAttackTimer = 0;
    timeAttack.waitFor("Results");
    timeAttack.wait(0.5F);
    tour.shoot("results-time-up");
}

}  // namespace

void tourResults(Tour& tour) {
    walkWins(tour);
    walkLosses(tour);
}

}  // namespace skyrend::lab
