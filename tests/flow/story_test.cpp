/*
 * Plays whole stretches of the game through its screens, from the main menu over briefing and
 * flight to the results, as a player would. The helpers each expect the game at a certain point
 * and leave it at the next, so their order matters: winLevel needs a run in progress and ends on
 * the results, getShotDown ends on the offer to continue. The first story also restarts the game
 * to see what was stored.
 */
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "flow/plane.h"
#include "flow/preference_keys.h"
#include "flow/score_handler.h"
#include "flow/timer.h"
#include "lab/pilot/pilot.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "text/localization_manager.h"

namespace skyrend::lab {
namespace {

void readTutorial(GameDriver& game) {
    game.waitFor("Tutorial");
    // Eight taps on next, then the continue button closes the tutorial.
    for (int page = 1; page < 9; ++page) tapWhenReady(game, "Tutorial/next");
    game.tap("Tutorial/continue");
}

/// Like any player, the pilot may need a few tries.
void winLevel(GameDriver& game) {
    for (int tries = 0; tries < 10; ++tries) {
        Pilot{game}.flyUntil([&] { return game.isShown("CareerDisplay/levelUp") || !isPlaying(); }, 120);
        // Still playing means that the level-up button is there or the 120 seconds are up; the tap
        // after the loop deals with both, as it waits for the button.
        if (isPlaying()) break;
        game.waitUntil([&] { return game.isShown("ContinueOffer") || game.isShown("Results"); });
        if (game.isShown("Results/play")) return;  // shot down with the goal just met
        if (game.isShown("ContinueOffer/revive")) {
            tapWhenReady(game, "ContinueOffer/revive");
            // A revived plane flies on in the same run, so the retry below must be passed over. It
            // still uses up one of the ten tries.
            continue;
        }
        if (game.isShown("ContinueOffer")) tapWhenReady(game, "ContinueOffer/decline");
        tapWhenReady(game, "Results/retry");
        if (game.isShown("Briefing")) tapWhenReady(game, "Briefing/play");
    }
    tapWhenReady(game, "CareerDisplay/levelUp");
    game.waitFor("Results");
}

void getShotDown(GameDriver& game) {
    // An invulnerable plane would survive the missile. Waiting here lets the helper be called
    // again straight after a paid continue.
    game.waitUntil([] { return !Plane::instance->isInvulnerable; }, 20);
    stageMissile(game, 0, {0, 0.2F}, 0);
    game.waitFor("ContinueOffer");
}

TEST(Story, ANewPlayerWinsALevelLosesTheNextAndFindsItAllAgain) {
    GameDriver game({.dailyBonus = true});
    game.waitFor("MainMenu/dailyBonus");
    game.tap("MainMenu/play");
    tapWhenReady(game, "Briefing/play");
    readTutorial(game);
    winLevel(game);
    EXPECT_TRUE(game.isShown("Results/unlocks"));
    EXPECT_GT(game.coins(), 500);

    tapWhenReady(game, "Results/home");
    takeOffIntoEmptySky(game);
    ASSERT_TRUE(game.waitUntil([] { return Timer::instance->timer > 11; }, 30));
    getShotDown(game);
    const int coinsAtOffer = game.coins();
    tapWhenReady(game, "ContinueOffer/pay");
    EXPECT_EQ(game.coins(), coinsAtOffer - 50);
    getShotDown(game);
    tapWhenReady(game, "ContinueOffer/decline");
    game.waitFor("Results/retry");
    // Both values are read before the restart, so the comparison afterwards is with what the old
    // session showed.
    const int coins = game.coins();
    const int best = ScoreHandler::instance->highScore;

    game.restart();
    game.wait(2);
    EXPECT_EQ(game.coins(), coins);
    EXPECT_EQ(game.preferences().getInt(keys::kPlayerLevel), 2);
    // Without this, a best score of 0 on both sides would pass as remembered.
    EXPECT_GT(best, 0);
    EXPECT_EQ(ScoreHandler::instance->highScore, best);
    game.tap("MainMenu/play");
    tapWhenReady(game, "Briefing/play");
    game.wait(1);
    EXPECT_FALSE(game.isShown("Tutorial"));
}

TEST(Story, SurvivalOpensAtLevelFourAndTimeAttackAtLevelSeven) {
    for (const auto& [mode, level] : {std::pair{GameMode::survival, 4}, {GameMode::timeattack, 7}}) {
        SCOPED_TRACE(level);
        // The player starts one level short: for survival at level 3, where the mode is still
        // locked, and winning that level brings level 4 and the unlock.
        GameDriver game{seasonedPlayer(level - 1)};
        chooseMode(game, mode);
        game.tap("MainMenu/play");
        tapWhenReady(game, "MainMenu/lockedMode/ok");

        takeOff(game);
        winLevel(game);
        EXPECT_TRUE(game.isShown("Results/unlocks/mode"));
        tapWhenReady(game, "Results/home");
        takeOff(game, mode);
        EXPECT_TRUE(game.isShown("ModeDisplay"));
    }
}

}  // namespace
}  // namespace skyrend::lab
