/*
 * Flies whole runs, each in a game of its own, and sums them up as a Sortie. Each run takes off,
 * starts a logbook and flies until the plane is gone, the time is up or, outside the Christmas
 * lane, a level-up is offered. Two of them then play on with what is left of the time, while a
 * level attempt goes through the closing panels to learn whether it was won.
 */
#include "lab/pilot/sorties.h"

#include "competitions/christmas_in_game_gui.h"
#include "flow/plane.h"
#include "flow/preference_keys.h"
#include "flow/score_handler.h"
#include "lab/pilot/take_off.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"

namespace skyrend::lab {
namespace {

constexpr std::string_view kLevelUp = "CareerDisplay/levelUp";
constexpr std::string_view kPlayOn = "CareerDisplay/playOn";
constexpr std::string_view kDecline = "ContinueOffer/decline";

bool isDown() {
    // The plane's instance is empty once it has been destroyed.
    return !Plane::instance;
}

bool isLevelUpOffered() {
    const auto& panel = InGameGUI::instance->levelUpOrContinueGo;
    return panel && panel->isShown();
}

bool isInterrupted() {
    return isDown() || isLevelUpOffered();
}

/// Times a run from its making.
class Logbook {
public:
    // Keeps a reference to the engine's clock, so it must not outlive the game, and is made after
    // take-off to leave that out of the time.
    explicit Logbook(GameDriver& game) : time_(game.engine().time()), start_(time_.realNow) {}

    float seconds() const { return static_cast<float>(time_.realNow - start_); }
    Sortie entry() const {
        return {.seconds = seconds(),
                .score = isChristmas() ? ChristmasInGameGUI::instance->score : ScoreHandler::instance->score,
                .collisions = MissionManager::instance->missilesDestroyedByCollidingIntoEachOther};
    }

private:
    const Time& time_;
    double start_;
};

}  // namespace

Sortie flyStraight(const GameSetup& setup, float limit) {
    GameDriver game{setup};
    takeOff(game);
    const Logbook logbook{game};
    // The limit covers the whole run: with 60 seconds and a level-up after 20, the next leg gets
    // at most 40. Running out of time ends the loop, as the wait then returns false.
    while (game.waitUntil(isInterrupted, limit - logbook.seconds()) && !isDown()) {
        tapWhenReady(game, kPlayOn);
    }
    return logbook.entry();
}

Sortie survive(const GameSetup& setup, GameMode mode, PilotSkill skill, float limit) {
    GameDriver game{setup};
    takeOff(game, mode);
    const Logbook logbook{game};
    Pilot pilot{game, skill};
    while (pilot.flyUntil(isInterrupted, limit - logbook.seconds()) && !isDown()) {
        tapWhenReady(game, kPlayOn);
    }
    return logbook.entry();
}

Sortie attemptLevel(const GameSetup& setup, PilotSkill skill, float limit) {
    GameDriver game{setup};
    const int coinsBefore = game.coins();
    takeOff(game);
    const Logbook logbook{game};
    // The pilot lasts for this statement only, so its fingers are lifted before any panel is
    // tapped.
    Pilot{game, skill}.flyUntil(isInterrupted, limit);
    // Taken now, so that waiting for the panels does not add to the seconds flown.
    Sortie sortie = logbook.entry();

    // A pilot who is out of time leaves the plane to the missiles, and the clock can still win after a death.
    game.waitUntil(
        [&] { return isLevelUpOffered() || game.isShown("Results") || game.isShown("ContinueOffer"); },
        limit);
    if (isLevelUpOffered()) tapWhenReady(game, kLevelUp);
    // Turning down the offer is what lets the results open.
    if (game.isShown("ContinueOffer")) tapWhenReady(game, kDecline);
    game.waitFor("Results");
    game.frame();
    // The stored level must have risen: a run set up at level 3 is won if it now reads 4.
    sortie.won = game.preferences().getInt(keys::kPlayerLevel) > setup.level;
    sortie.coins = game.coins() - coinsBefore;
    return sortie;
}

Sortie flyChristmas(const GameSetup& setup, PilotSkill skill, float limit) {
    GameDriver game{setup};
    takeOffForChristmas(game);
    const Logbook logbook{game};
    Pilot{game, skill}.flyUntil(isDown, limit);
    return logbook.entry();
}

}  // namespace skyrend::lab
