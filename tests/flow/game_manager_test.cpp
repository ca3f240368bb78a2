/*
 * Stages missile hits and follows what the manager does with them: the wait before a run ends, the
 * offers to continue, the payout, and the reset for the next run. The two helpers mark two
 * separate moments, as the plane disappears first and the run ends only afterwards. Tests that act
 * between those moments call the first helper alone.
 */
#include "flow/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/plane.h"
#include "flow/score_handler.h"
#include "flow/timer.h"
#include "lab/pilot/empty_sky.h"

namespace skyrend::lab {
namespace {

void getHit(GameDriver& game) {
    // A hit on an invulnerable plane would not end it, so the missile is staged only once that
    // protection is over.
    game.waitUntil([] { return !Plane::instance->isInvulnerable; });
    stageMissile(game, 0, {0, 0.2F}, 0);
    ASSERT_TRUE(game.waitUntil([] { return !Plane::instance; }, 1));
}

void getShotDown(GameDriver& game) {
    getHit(game);
    ASSERT_TRUE(game.waitUntil([] { return !isPlaying(); }, 2));
}

TEST(GameManager, OffersToContinueFromElevenSecondsOn) {
    // The run ends about a second after the plane is lost, so hits at 9.8 and 10.1 seconds end it
    // near 10.8 and 11.1, on either side of the limit.
    for (const auto& [secondsAtHit, screen] : {std::pair{9.8F, "Results"}, {10.1F, "ContinueOffer"}}) {
        EmptySky game;
        game.wait(secondsAtHit - Timer::instance->timer);
        getShotDown(game);
        EXPECT_TRUE(game.isShown(screen)) << screen;
        EXPECT_EQ(game.audio().timesPlayed("game_over"), 1);
    }
}

TEST(GameManager, AContinuedRunKeepsItsScoreAndClockAndEndsAtTheFourthDeath) {
    EmptySky game;
    game.wait(11);
    ScoreHandler& scores = *ScoreHandler::instance;
    scores.increaseScore(400);
    scores.increaseSpecialPoints(300);
    for (const char* revive : {"offer1/revive", "offer2/pay", "offer3/pay"}) {
        getShotDown(game);
        // Read once the run has stopped, so that the second spent on the offer must not show in
        // the clock.
        const float clock = Timer::instance->timer;
        game.wait(1);
        game.tap(revive);
        EXPECT_NEAR(Timer::instance->timer, clock, 0.1);
    }
    EXPECT_EQ(scores.numberOfGames, 4);

    getHit(game);
    // Points and coins are taken between the last hit and the results, before the payout changes
    // both. With 403 points and 11.6 seconds, the run would pay 100 coins and end with a score of
    // 414.
    const int points = scores.score;
    const int coins = game.coins();
    game.waitFor("Results");
    EXPECT_GE(points, 400);
    EXPECT_EQ(game.coins() - coins, points / 4) << "a lost run's seconds earn no coins";
    EXPECT_EQ(scores.score, points + static_cast<int>(Timer::instance->timer));
    EXPECT_EQ(GameManager::instance->planeDeaths, 0);
}

TEST(GameManager, ARunLeftForTheMenuLeavesItsContinueOffersToNoLaterRun) {
    const char* const continues[] = {"offer1/revive", "offer2/pay", "offer3/pay"};
    const struct {
        std::size_t continued;
        std::vector<const char*> wayHome;
    } cases[] = {
        {1, {"Pause/home"}},
        {1, {"Pause/tutorial", "Tutorial/home"}},
        {3, {"Pause/home"}},
    };
    for (const auto& [continued, wayHome] : cases) {
        SCOPED_TRACE(wayHome.back() + std::string{" after "} + std::to_string(continued));
        GameSetup setup = EmptySky::veteran();
        setup.coins = 300;
        EmptySky game{setup};
        game.wait(11);
        for (std::size_t offer = 0; offer < continued; ++offer) {
            getShotDown(game);
            tapWhenReady(game, continues[offer]);
        }
        game.tap("CareerDisplay/pause");
        for (const char* button : wayHome) tapWhenReady(game, button);
        ASSERT_TRUE(game.isShown("MainMenu"));

        takeOffIntoEmptySky(game);
        game.wait(11);
        getShotDown(game);
        // Had the earlier run's deaths been carried over, a later offer or the results would stand
        // here.
        EXPECT_TRUE(game.isShown("offer1/revive"));
    }
}

TEST(GameManager, LeavingARunCancelsItsPendingEnd) {
    EmptySky game;
    getHit(game);
    // Back pauses the run in the gap between the hit and its end. The waits are longer than that
    // gap, so an end still pending would bring up the results over the menu.
    game.back();
    game.wait(3);
    tapWhenReady(game, "Pause/home");
    game.wait(3);
    EXPECT_EQ(GameManager::instance->gameState, GameState::menu);
    EXPECT_FALSE(game.isShown("Results"));
    EXPECT_TRUE(Plane::instance);
}

TEST(GameManager, TheClockFollowsTheRunsOwnSpeedAndStandsInAPause) {
    for (const auto& [mode, speed] : {std::pair{GameMode::timeattack, 1.0F}, {GameMode::survival, 1.5F}}) {
        EmptySky game{mode};
        const float start = Timer::instance->timer;
        game.wait(2);
        game.back();
        game.wait(5);
        game.back();
        game.wait(2);
        // Two seconds of play on each side of the pause count and the five within it do not: 4 at
        // normal speed, 6 at 1.5.
        EXPECT_NEAR(Timer::instance->timer - start, 4 * speed, 0.1) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace skyrend::lab
