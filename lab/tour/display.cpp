/*
 * Takes pictures of the display during a run: career, extra flares, time attack and the warning on
 * quitting a match. Each scene starts its own game, so none depends on what another left behind.
 * Progress that would take long to earn is written straight into the running game's managers,
 * which is possible only after take-off.
 */
#include "flow/score_handler.h"
#include "lab/pilot/matches.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"
#include "playfield/awards.h"
#include "run/mission_manager.h"

namespace skyrend::lab {
namespace {

constexpr int kFourObjectivesLevel = 98;
constexpr int kPlenty = 20;

void showCareer(Tour& tour) {
    GameSetup setup = seasonedPlayer(kFourObjectivesLevel);
    setup.coins = 12'345;
    // The chained assignment sets both flags, the overlay popup and the shield plane.
    setup.record = [](SaveState& record) { record.showOverlayPopup = record.shieldPlaneSelected = true; };
    GameDriver& game = tour.start(setup);
    takeOffIntoEmptySky(game);
    tour.shoot("display-hint");
    game.wait(105);

    MissionManager& missions = *MissionManager::instance;
    game.tap("Powers/shield");
    // The counter is raised directly instead of staging twenty pick-ups; the picture follows the
    // collision award so that both show in it.
    missions.powersCollected = kPlenty;
    awardMissileCollision();
    tour.shoot("display-career");
    // Raising both missile counters to 20 at once lets the completion appear without a missile
    // being shot down, so the wait below needs no flying.
    missions.missilesDestroyed = missions.missilesDestroyByFlares = kPlenty;
    game.waitFor("completion");
    tour.shoot("display-completion");
}

void showExtraFlares(Tour& tour) {
    GameDriver& game = tour.start(seasonedPlayer(11));
    takeOffIntoEmptySky(game);
    game.tap("CareerDisplay/extraFlares");
    tour.shoot("display-flares-offer");
    game.tap("flaresOffer/buy");
    tour.shoot("display-flares-no-coins");
    game.tap("noCoins/ok");
    // The first purchase has just ended in the popup about missing coins. The 500 points added
    // here, between the two attempts, let the second one go through.
    ScoreHandler::instance->increaseSpecialPoints(500);
    game.tap("flaresOffer/buy");
    game.tap("CareerDisplay/extraFlares");
    tour.shoot("display-flares-bought");
}

void showTimeAttack(Tour& tour) {
    GameSetup setup = seasonedPlayer(kFourObjectivesLevel);
    setup.record = [](SaveState& record) { record.laserPlaneSelected = true; };
    GameDriver& game = tour.start(setup);
    takeOff(game, GameMode::timeattack);
    game.wait(6);
    awardMissileCollision();
    tour.shoot("display-time-attack");
}

void showQuitWarning(Tour& tour) {
    GameDriver& game = tour.start(gambler());
    openLobby(game, kMultiplayer);
    startMatch(game, kMultiplayer);
    game.wait(6);
    // The match must be running by now, as this exit belongs to the display of the run and not to
    // the lobby.
    game.tap("ModeDisplay/exit");
    tour.shoot("display-quit-warning");
}

}  // namespace

void tourDisplay(Tour& tour) {
    showCareer(tour);
    showExtraFlares(tour);
    showTimeAttack(tour);
    showQuitWarning(tour);
}

}  // namespace skyrend::lab
