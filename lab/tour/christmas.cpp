#include "competitions/christmas_in_game_gui.h"
#include "flow/plane.h"
#include "lab/pilot/competitions.h"
#include "lab/pilot/pilot.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"

namespace skyrend::lab {
namespace {

void flyUntilScore(GameDriver& game, int score) {
    Pilot{game}.flyUntil([score] { return ChristmasInGameGUI::instance->score >= score || !Plane::instance; },
                         60);
}

void walkRun(Tour& tour, GameDriver& game) {
    game.tap("ChristmasBriefing/play");
    tour.shoot("christmas-hint");
    flyUntilScore(game, 450);
    tour.freezeAndShoot("christmas-run-guns");
    game.tap("ChristmasDisplay/pause");
    tour.shoot("christmas-pause");
    game.tap("Pause/tutorial");
    tour.shoot("christmas-tips");
    game.tap("Pause/next");
    tour.shoot("christmas-tips-2");
    game.tap("Pause/close");
    game.tap("Pause/play");
    Plane::instance->Explode();
    tour.shoot("christmas-crash");
    game.waitFor("ContinueOffer");
    game.wait(3);
    tour.shoot("christmas-continue");
    tapWhenReady(game, "ContinueOffer/decline");
}

void walkResults(Tour& tour, GameDriver& game) {
    game.waitFor("ChristmasResults");
    game.wait(1);
    tour.shoot("christmas-count-down");
    game.wait(4);
    tour.shoot("christmas-results");
    game.tap("ChristmasResults/double");
    game.waitFor("doubleScorePopup");
    tour.shoot("christmas-doubled");
    game.http().answers[kChristmas.scoreScript] = {.failed = true};
    game.tap("doubleScorePopup/ok");
    tour.shoot("christmas-not-posted");
}

}  // namespace

void tourChristmas(Tour& tour) {
    GameDriver& game = tour.start(seasonedPlayer(1));
    int place = 0;
    for (const char* rival : {"Noel", "Holly", "Nicholas", "Ivy", "Gabriel", "Carol"}) {
        ++place;
        postRival(game, kChristmas, rival, 1300 / place / 5 * 5, place % 3);
    }
    tapWhenReady(game, "MainMenu/christmas");
    tour.shoot("christmas-briefing");
    game.tap("ChristmasBriefing/card/coins");
    tour.shoot("christmas-no-coins");
    game.tap("noCoinsPopup/ok");
    game.tap("ChristmasBriefing/VIP");
    walkRun(tour, game);
    walkResults(tour, game);

    GameSetup rich = seasonedPlayer(1);
    rich.coins = 17'500;
    GameDriver& buyer = tour.start(rich);
    takeOffForChristmas(buyer, "coins");
    flyUntilScore(buyer, 380);
    tour.freezeAndShoot("christmas-run-shield");
}

}  // namespace skyrend::lab
