/*
 * Plays through menus and runs with the back key and with loss of focus, checking which screen is
 * left and whether the game's time runs. Each step waits for a button to be ready before tapping
 * it, since several screens hold their buttons back for a while, and the back key is expected to
 * respect the same delay.
 */
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "flow/timer.h"
#include "lab/pilot/empty_sky.h"
#include "lab/pilot/endings.h"

namespace skyrend::lab {
namespace {

TEST(BackKey, UndoesOneTapAtATimeAndQuitsOnlyFromTheBareMenu) {
    struct Opening {
        const char* button;
        const char* opens;
    };
    // Each way lists the buttons to tap in order, with the screen that each one opens.
    const struct {
        GameMode mode;
        std::vector<Opening> way;
    } cases[] = {
        {GameMode::career, {{"MainMenu/settings", "Options"}, {"Options/credits", "Credits"}}},
        {GameMode::career, {{"MainMenu/settings", "Options"}, {"Options/tutorial", "Tutorial"}}},
        {GameMode::career, {{"MainMenu/play", "Briefing"}}},
        {GameMode::career, {{"MainMenu/christmas", "ChristmasBriefing"}}},
        {GameMode::career, {{"MainMenu/shop", "Hangar"}}},
        {GameMode::career, {{"MainMenu/buyCoins", "CoinShop"}}},
        {GameMode::multiplayer, {{"MainMenu/play", "MultiLobby"}}},
        {GameMode::survival, {{"MainMenu/play", "ModeBriefing"}}},
        {GameMode::timeattack, {{"MainMenu/play", "lockedMode"}}},
    };
    for (const auto& [mode, way] : cases) {
        SCOPED_TRACE(way.back().opens);
        GameDriver game{seasonedPlayer(5)};
        chooseMode(game, mode);
        for (const Opening& opening : way) tapWhenReady(game, opening.button);
        // Walks the way in reverse, so one press must close just the newest screen. For the
        // credits, the first press leads back to the options and the second to the menu.
        for (auto opening = way.rbegin(); opening != way.rend(); ++opening) {
            ASSERT_TRUE(game.isShown(opening->opens));
            game.back();
            EXPECT_FALSE(game.isShown(opening->opens));
        }
        EXPECT_TRUE(game.canTap("MainMenu/play"));
        EXPECT_FALSE(game.engine().quitRequested());
        game.back();
        EXPECT_TRUE(game.engine().quitRequested());
    }
}

TEST(BackKey, DeclinesTheContinueOfferAndThenLeavesTheResults) {
    EmptySky game;
    game.wait(11);
    stageMissile(game, 0, {0, 0.2F}, 0);
    // The player lacks the coins, so this opens a notice on top of the offer. The first press of
    // back closes the notice, the second declines the offer and the third leaves the results.
    tapWhenReady(game, "ContinueOffer/pay");
    game.back();
    EXPECT_TRUE(game.canTap("ContinueOffer/revive")) << "only the word about missing coins is closed";
    ASSERT_TRUE(game.waitUntil([&] { return game.canTap("ContinueOffer/decline"); }, 3))
        << "as long as the button";
    game.back();
    game.waitFor("Results", 1);
    game.back();
    EXPECT_TRUE(game.canTap("MainMenu/play"));
}

TEST(BackKey, DeclinesTheOfferOnlyWhereItsButtonCouldBeTapped) {
    EmptySky game;
    crashToOffer(game);
    // Pressed before the decline button can be tapped, so it must change nothing.
    game.back();
    EXPECT_TRUE(game.canTap("ContinueOffer/revive")) << "the decline is still held back";

    game.tap("ContinueOffer/video");
    game.waitFor("ContinueOffer/continue");
    // After the video, back must not throw away the continue already earned: the button still
    // works and the run goes on.
    game.back();
    tapWhenReady(game, "ContinueOffer/continue");
    EXPECT_TRUE(isPlaying()) << "the life that the video earned is kept";

    crashToOffer(game);
    game.wait(2);
    game.back();
    // By now the decline is available, and the short limit shows that back acts on it at once.
    game.waitFor("Results", 0.1F);
}

TEST(BackKey, OnACompletedLevelFliesOnAndPauses) {
    EmptySky game{seasonedPlayer(1)};
    game.waitFor("CareerDisplay/levelUp", 60);
    game.back();
    EXPECT_TRUE(game.isShown("Pause"));
    // The second press closes the pause and the level's flight goes on at full speed.
    game.back();
    EXPECT_EQ(game.engine().time().scale, 1);
    EXPECT_TRUE(game.canTap("CareerDisplay/pause"));
}

TEST(Focus, AMenuGoesOnAtTheReturnButARunWaitsForThePlayer) {
    for (const bool christmas : {false, true}) {
        GameDriver game{EmptySky::veteran()};
        game.setFocus(false);
        EXPECT_EQ(game.engine().time().scale, 0);
        game.setFocus(true);
        EXPECT_EQ(game.engine().time().scale, 1);

        christmas ? takeOffForChristmas(game) : takeOff(game);
        game.setFocus(false);
        game.setFocus(true);
        // Unlike in the menu above, regained focus leaves the time at 0 until the player taps
        // play.
        EXPECT_EQ(game.engine().time().scale, 0);
        tapWhenReady(game, "Pause/play");
        EXPECT_EQ(game.engine().time().scale, 1);
    }
}

}  // namespace
}  // namespace skyrend::lab
