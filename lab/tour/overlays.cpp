/*
 * Takes pictures of the briefings, the pause screens and the successive offers to continue after a
 * crash. The briefings use a new game for each level or mode, while the offers follow one another
 * within a single run and must keep their order.
 */
#include "lab/pilot/endings.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"

namespace skyrend::lab {
namespace {

constexpr int kLevelWithFourGoals = 92;

void walkBriefings(Tour& tour) {
    for (const int level : {1, kLevelWithFourGoals, kFreePlayLevel}) {
        GameDriver& game = tour.start(seasonedPlayer(level));
        game.tap("MainMenu/play");
        if (level == kLevelWithFourGoals) tapWhenReady(game, "Briefing/proMode");
        tour.shoot("briefing-level-" + std::to_string(level));
    }
    // Only the first entry spells out its type; it fixes the type of the list, and the second is
    // converted to it.
    for (const auto& [mode, name] :
         {std::pair{GameMode::survival, "survival"}, {GameMode::timeattack, "time-attack"}}) {
        GameDriver& game = tour.start(seasonedPlayer(8));
        chooseMode(game, mode);
        game.tap("MainMenu/play");
        tour.shoot(std::string{"briefing-"} + name);
        game.tap("ModeBriefing/play");
        tapWhenReady(game, "ModeDisplay/pause");
        tour.shoot(std::string{"pause-"} + name);
    }
}

void walkPauseAndOffers(Tour& tour) {
    GameSetup setup = seasonedPlayer(kLevelWithFourGoals);
    setup.coins = 120;
    GameDriver& game = tour.start(setup);
    takeOffIntoEmptySky(game);
    // One objective is met before the pause, so that the list there shows met and open ones side
    // by side. The run must have started, as its objectives are looked up here.
    meet(runObjectives().at(1));
    game.wait(3);
    game.tap("CareerDisplay/pause");
    tour.shoot("pause-career");
    game.tap("Pause/play");

    crashToOffer(game);
    tour.shoot("continue-first");
    game.tap("ContinueOffer/video");
    game.waitFor("ContinueOffer/continue");
    game.wait(1);
    // The clip may or may not still be open at this point, and it would cover the offer.
    if (game.isShown("Clip")) game.tap("Clip/close");
    tour.shoot("continue-after-video");
    game.tap("ContinueOffer/continue");
    crashToOffer(game);
    game.wait(2);
    tour.shoot("continue-second");
    game.tap("ContinueOffer/pay");
    crashToOffer(game);
    game.wait(2);
    tour.shoot("continue-third");
    // The purse of 120 coins covered the payment on the second offer, but what is left does not
    // cover this one.
    game.tap("ContinueOffer/pay");
    tour.shoot("continue-no-coins");
}

}  // namespace

void tourOverlays(Tour& tour) {
    walkBriefings(tour);
    walkPauseAndOffers(tour);
}

}  // namespace skyrend::lab
