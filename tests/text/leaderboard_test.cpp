/*
 * Runs the whole game through GameDriver and checks which identities the leaderboards store for
 * the player and which scores they show. Stored values are read back with savedState(), and a
 * restart shows what lasts beyond one run.
 */
#include "text/leaderboard.h"

#include <gtest/gtest.h>

#include "flow/mode_selector.h"
#include "flow/save_manager.h"
#include "support/game_driver.h"

namespace skyrend {
namespace {

TEST(Leaderboards, ANamedPlayerSignsInAndKeepsOneIdForAllBoards) {
    GameDriver game{{.config = {.playerName = "Amelia"}}};
    game.wait(1);
    const SaveState first = savedState();
    EXPECT_FALSE(first.multiSocialId.empty());
    EXPECT_EQ((std::array{first.multiPlayerId, first.tPlayerName, first.ePlayerName}),
              (std::array<std::string, 3>{"Amelia", "Amelia", "Amelia"}));
    EXPECT_EQ(first.tPlayerID, first.multiSocialId);
    EXPECT_EQ(first.ePlayerID, first.multiSocialId);

    // Comparing across a restart shows that the id is stored and not made anew at each start.
    game.restart();
    game.wait(1);
    EXPECT_EQ(savedState().tPlayerID, first.tPlayerID);
}

TEST(Leaderboards, AFailedSignInMakesRandomIdentitiesOnce) {
    GameDriver game;
    game.wait(1);
    const SaveState first = savedState();
    EXPECT_FALSE(first.googleSignIn);
    EXPECT_TRUE(first.multiPlayerId.starts_with("PLAYER") && first.multiSocialId.starts_with("USERID"));
    // This button signs in again, as the next test shows; another failure must not replace the
    // random identities.
    game.tap("MainMenu/leaderboard");
    EXPECT_EQ(savedState().multiPlayerId, first.multiPlayerId);
    EXPECT_EQ(savedState().multiSocialId, first.multiSocialId);
}

TEST(Leaderboards, AfterAFailureOnlyTheBoardsButtonSignsInAgain) {
    // A player name is configured, so a sign-in would succeed; the saved refusal alone keeps the
    // game from trying at its start.
    GameDriver game{{.record = [](SaveState& record) { record.googleSignIn = false; },
                     .config = {.playerName = "Amelia"}}};
    game.wait(2);
    EXPECT_FALSE(Leaderboard::instance->isLogged);
    game.tap("MainMenu/leaderboard");
    EXPECT_TRUE(savedState().googleSignIn);
    EXPECT_EQ(game.text("Leaderboards/player"), "Amelia");
}

TEST(Leaderboards, EachModesBoardKeepsItsBestReport) {
    GameDriver game;
    // Career gets its best score first and duels gets it last, so keeping just the first or just
    // the latest report would fail one of them.
    for (const auto& [mode, score] : {std::pair{GameMode::career, 300},
                                      {GameMode::career, 120},
                                      {GameMode::duels, 2},
                                      {GameMode::duels, 3}}) {
        ModeSelector::instance->SelectMode(static_cast<int>(mode));
        Leaderboard::instance->reportScore(score);
    }
    game.restart();
    game.tap("MainMenu/leaderboard");
    EXPECT_EQ(game.text("Leaderboards/career/best"), "300");
    EXPECT_EQ(game.text("Leaderboards/duels/best"), "3");
    // No events score was reported, and the board shows a dash for that, not 0.
    EXPECT_EQ(game.text("Leaderboards/events/best"), "–");
}

}  // namespace
}  // namespace skyrend
