/*
 * Walks a kind of online match from the lobby through a won and a lost match to the refusals,
 * taking pictures on the way. Multiplayer and duels share the walk and differ in the names they
 * pass in. Results are forced through scores, and refusals through scripted HTTP answers and a
 * purse that is too small.
 */
#include "lab/pilot/matches.h"

#include "lab/pilot/pilot.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"
#include "online/match_scorer.h"

namespace skyrend::lab {
namespace {

constexpr int kUnbeatable = 2'500;

void walkRefusals(Tour& tour, const MatchNames& kind, const std::string& name) {
    GameSetup setup = gambler();
    setup.coins = 150;
    GameDriver& game = tour.start(setup);
    openLobby(game, kind);
    // At the raised stake 150 coins are not enough. The stake is lowered again below, so that the
    // later matches can start.
    game.tap("more");
    game.tap(kind.lobby + "/play");
    tour.shoot(name + "-no-coins");
    game.tap("coinsPopup/ok");
    game.tap("less");

    // The answer waits 60 frames, which leaves time for the picture of the search before the
    // refusal arrives.
    game.http().answers[kind.requestScript] = {.text = "nomatches", .frames = 60};
    game.tap(kind.lobby + "/play");
    tour.shoot(name + "-searching");
    game.wait(1);
    tour.shoot(name + "-no-match");

    game.http().answers.clear();
    startMatch(game, kind);
    // The connection fails only once the match has begun; losing and regaining the focus then
    // brings out the abandoned match. The probe keeps failing, so the next tap on play shows the
    // offline state.
    game.http().answers[ScriptedHttp::kProbe] = {.failed = true};
    game.setFocus(false);
    game.setFocus(true);
    tour.shoot(name + "-abandoned");
    tapWhenReady(game, kind.lostPopup + "/ok");
    game.tap(kind.lobby + "/play");
    tour.shoot(name + "-offline");
}

void walkMatches(Tour& tour, const MatchNames& kind, const std::string& name) {
    GameDriver& game = tour.start(gambler());
    openLobby(game, kind);
    tour.shoot(name + "-lobby");
    game.tap(kind.lobby + "/play");
    game.wait(2.5F);
    tour.shoot(name + "-found");
    game.waitFor("ModeDisplay");
    // The condition is never met, so the pilot flies for the full 25.
    Pilot{game}.flyUntil([] { return false; }, 25);
    tour.shoot(name + "-run");
    MatchScorer::running->AddPlayerScore(kUnbeatable);
    game.waitFor(kind.results, 60);
    tour.shoot(name + "-won");

    tapWhenReady(game, kind.results + "/play");
    // Parentheses make this a list with one score of 2500 for each opponent. It has to be arranged
    // before the match starts.
    arrangeOpponents(game, kind, std::vector(kind.opponents, kUnbeatable));
    startMatch(game, kind);
    game.waitFor(kind.results, 65);
    tour.shoot(name + "-lost");
    walkRefusals(tour, kind, name);
}

}  // namespace

void tourMultiplayer(Tour& tour) {
    walkMatches(tour, kMultiplayer, "multiplayer");
}

void tourDuels(Tour& tour) {
    walkMatches(tour, kDuel, "duel");
}

}  // namespace skyrend::lab
