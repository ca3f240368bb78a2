/*
 * Brings every kind of run in a table to its end and checks that a thumb still busy steering
 * cannot set off a button on the results screen. Each entry pairs a function that starts a run
 * with one that ends it, and both tests walk through the same table with a fresh game per entry.
 * One test taps anew shortly after the results appear, the other holds a finger down from before
 * the end and lifts it on the main button.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/plane.h"
#include "lab/pilot/competitions.h"
#include "lab/pilot/matches.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "lab/pilot/thumb.h"
#include "playfield/spawner_manager.h"
#include "run/objective.h"
#include "scene/widgets/widgets.h"

namespace skyrend::lab {
namespace {

// Press, move and release must all name this finger to be one touch. The helpers that tap while it
// is held down pass no such number.
constexpr int kSteeringFinger = 1;

/// A run that is flown to its end, and the screen that it ends on with its main button.
struct Ending {
    const char* what;
    GameSetup player;
    // start has to leave the run in progress; end only has to bring about its close, as the tests
    // wait for the results themselves.
    std::function<void(GameDriver&)> start, end;
    std::string results, main;
    bool steersWithJoystick = true;
};

void crash(GameDriver& game) {
    Plane::instance->Explode();
    // Some runs offer to continue and others stop at once, so either is waited for, and the offer
    // is declined if it came.
    game.waitUntil([&] { return game.isShown("ContinueOffer") || !isPlaying(); });
    if (game.isShown("ContinueOffer")) tapWhenReady(game, "ContinueOffer/decline");
}

void winLevel(GameDriver& game) {
    // Marks the objectives as met directly, so no flying is needed to reach the level-up button.
    std::ranges::for_each(runObjectives(), meet);
    tapWhenReady(game, "CareerDisplay/levelUp");
}

std::function<void(GameDriver&)> flying(GameMode mode) {
    return [mode](GameDriver& game) { takeOffIntoEmptySky(game, mode); };
}

std::function<void(GameDriver&)> entering(GameMode mode, const std::string& play) {
    return [mode, play](GameDriver& game) {
        openCompetition(game, mode);
        tapWhenReady(game, play);
        game.waitUntil(isPlaying);
    };
}

std::function<void(GameDriver&)> matching(const MatchNames& kind) {
    // Holds a reference, so kind must outlive the returned function. The constants passed in
    // endings() do; a temporary would not.
    return [&kind](GameDriver& game) {
        // With no missiles about, the player lasts until the match runs out by itself, which
        // waitingOut allows 65 seconds for.
        SpawnerManager::instance->missilespawner->setEnabled(false);
        openLobby(game, kind);
        arrangeOpponents(game, kind, std::vector<int>(kind.opponents, 100));
        startMatch(game, kind);
    };
}

std::function<void(GameDriver&)> waitingOut(const MatchNames& kind) {
    return [&kind](GameDriver& game) { game.waitFor(kind.results, 65); };
}

std::vector<Ending> endings() {
    return {
        {"a won level", seasonedPlayer(3), flying(GameMode::career), winLevel, "Results", "Results/play"},
        {"a lost level", seasonedPlayer(3), flying(GameMode::career), crash, "Results", "Results/retry"},
        {"survival", seasonedPlayer(8), flying(GameMode::survival), crash, "Results", "Results/retry"},
        {"time attack", seasonedPlayer(8), flying(GameMode::timeattack), crash, "Results", "Results/retry"},
        {"the tournament", seasonedPlayer(8), entering(GameMode::tournament, "Tournament/play"), crash,
         "Results", "Results/retry"},
        {"an event", seasonedPlayer(8), entering(GameMode::events, "Events/play"), crash, "Results",
         "Results/retry"},
        {"a match", gambler(), matching(kMultiplayer), waitingOut(kMultiplayer), "MultiResults",
         "MultiResults/play"},
        {"a duel", gambler(), matching(kDuel), waitingOut(kDuel), "DuelResults", "DuelResults/play"},
        {"Christmas",
         {.level = 20},
         [](GameDriver& game) { takeOffForChristmas(game); },
         crash,
         "ChristmasResults",
         "ChristmasResults/play",
         false},
    };
}

std::vector<std::string> shownScreens(const GameDriver& game) {
    std::vector<std::string> shown;
    for (const auto& screen : game.engine().interface().children()) {
        if (screen->isActive()) shown.push_back(screen->name);
    }
    return shown;
}

/// Where the thumb comes down when it steers again: on the joystick, and on whatever lies within its
/// reach. The Christmas run is steered by sliding across the lane, so there the thumb reaches as far to
/// either side as the screen is wide.
std::vector<std::pair<std::string, Vec2>> steeringTaps(GameDriver& game, const Ending& ending) {
    const ThumbZone zone = thumbZone();
    std::vector<std::pair<std::string, Vec2>> taps{{"the joystick", zone.centre}};
    // From the centre, half the width reaches the screen's edge, and the touch size is added on
    // top.
    const float across = game.engine().interface().size.x / 2 + ui::kTouchSize;
    const ThumbZone reach = ending.steersWithJoystick ? zone : ThumbZone{zone.centre, across};
    for (Object* control : controlsInReach(game, ending.results, reach)) {
        // Taps the point of the button that lies nearest within the thumb's zone, where a steering
        // thumb would first stray onto it.
        taps.emplace_back(pathOf(*control), zone.nearestIn(hitArea(*control->get<Button>())));
    }
    return taps;
}

TEST(EndOfRun, TheResultsTakeNoTapFromTheThumbThatSteersOnInTheirFirstMoments) {
    for (const Ending& ending : endings()) {
        SCOPED_TRACE(ending.what);
        GameDriver game{ending.player};
        ending.start(game);
        ending.end(game);
        game.waitFor(ending.results);
        // Early enough that the screen must still be ignoring taps.
        game.wait(0.5F);

        const std::vector<std::string> before = shownScreens(game);
        const int coins = game.coins();
        const auto taps = steeringTaps(game, ending);
        // The joystick is always in the list, so more than one entry means that at least one
        // control is really put to the test.
        ASSERT_GT(taps.size(), 1U) << "the thumb reaches none of the screen's controls";
        // The search is run for its taps: it makes them one after another and stops at the first
        // that changes which screens are shown, which led then points to.
        const auto led = std::ranges::find_if(taps, [&](const auto& tap) {
            game.tapAt(tap.second);
            return shownScreens(game) != before;
        });
        // A tap could also spend or grant coins without any screen changing.
        EXPECT_EQ(game.coins(), coins);
        if (led != taps.end()) {
            ADD_FAILURE() << "a steering tap on " << led->first << " led on to "
                          << fmt::format("{}", fmt::join(shownScreens(game), ", "));
            // The results may be gone by now, so the check of the main button is skipped and the
            // next ending gets its turn.
            continue;
        }

        tapWhenReady(game, ending.main);
        EXPECT_FALSE(game.isShown(ending.results)) << "its main button must still lead on";
    }
}

TEST(EndOfRun, AFingerHeldThroughTheEndIsNoTapWhenItLifts) {
    for (const Ending& ending : endings()) {
        SCOPED_TRACE(ending.what);
        GameDriver game{ending.player};
        ending.start(game);
        // The finger goes down during the run and stays down through its end.
        game.press(thumbZone().centre, kSteeringFinger);
        ending.end(game);
        game.waitFor(ending.results);
        // Well past the first moments in which taps are ignored, so a quiet screen here is owed to
        // the touch having begun before the screen appeared.
        game.wait(2);

        const std::vector<std::string> before = shownScreens(game);
        game.moveTo(game.find(ending.main)->worldPosition(), kSteeringFinger);
        // A frame after the move and another after the release let the game handle each as a step
        // of its own.
        game.frame();
        game.release(kSteeringFinger);
        game.frame();
        EXPECT_EQ(shownScreens(game), before);
    }
}

}  // namespace
}  // namespace skyrend::lab
