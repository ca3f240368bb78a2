#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "lab/pilot/empty_sky.h"
#include "lab/pilot/endings.h"
#include "run/in_game_gui.h"
#include "scene/widgets/theme.h"
#include "shop/buy_power_ups.h"

namespace skyrend::lab {
namespace {

TEST(Results, ALossPaysAQuarterOfTheScoreAndShowsWhatWasMissing) {
    EmptySky game{seasonedPlayer(2)};
    ScoreHandler::instance->increaseScore(399);
    crashToResults(game);
    EXPECT_EQ(game.text("Results/title"), "Game Over");
    EXPECT_EQ(game.text("Results/objective0"), "Collect 3 Coins (0/3 done)");
    EXPECT_EQ(game.coins(), 99);
    game.tap("Results/retry");
    EXPECT_EQ(game.text("Briefing/level"), "Level 2");
}

TEST(Results, TimeIsUpOnlyWhenTheClockRanOut) {
    EmptySky game{GameMode::timeattack};
    crashToResults(game);
    EXPECT_EQ(game.text("Results/title"), "Game Over");
    game.tap("Results/retry");
    tapWhenReady(game, "ModeBriefing/play");
    InGameGUI::instance->timeAttackTimer = 1;
    game.waitFor("Results");
    EXPECT_EQ(game.text("Results/title"), "TIME UP");
}

TEST(Results, AFailureIsWrittenInThePalettesColourAndReadsWellOnItsPlateInBothLooks) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        GameSetup setup = seasonedPlayer(2);
        setup.dark = dark;
        EmptySky game{setup};
        crashToResults(game);
        const Color failure = dark ? theme::kBadText.dark : theme::kBadText.light;
        const auto inkOn = [&](std::string_view words, std::string_view plate) {
            const Color ink = game.find(words)->get<Label>()->color.value();
            return std::pair{ink, theme::contrast(ink, game.find(plate)->get<Image>()->face.fill)};
        };
        const auto [title, titleContrast] = inkOn("Results/title", "Results/titlePlate");
        EXPECT_EQ(title, failure);
        EXPECT_GE(titleContrast, 4.5F);
        // The row of an objective that was missed.
        const auto [row, rowContrast] = inkOn("Results/objective0", "Results/objectiveRow0");
        EXPECT_EQ(row, failure);
        EXPECT_GE(rowContrast, 4.5F);
    }
}

TEST(Results, HappyHoursDoubleTheRewardAndTheVideoPaysTwiceThatOnce) {
    EmptySky game;
    savedState().isHH = true;
    savedState().hhTryTime = game.clock().ticks();
    ScoreHandler::instance->increaseScore(400);
    crashUntilResultsOpen(game);
    EXPECT_EQ(game.coins(), 100);
    game.wait(1);
    EXPECT_EQ(game.coins(), 200);

    tapWhenReady(game, "Results/doubleCoins");
    tapWhenReady(game, "rewardPopup/ok");
    EXPECT_EQ(game.coins(), 600);
    EXPECT_FALSE(game.canTap("Results/doubleCoins"));

    game.tap("Results/retry");
    tapWhenReady(game, "Briefing/play");
    ScoreHandler::instance->increaseScore(4);
    crashToResults(game);
    EXPECT_TRUE(game.canTap("Results/doubleCoins"));
}

TEST(Results, TheVideoIsOfferedOnlyWhenThereIsABonusToDouble) {
    for (const auto& [score, offered] : {std::pair{0, false}, {3, false}, {4, true}}) {
        SCOPED_TRACE(score);
        EmptySky game;
        ScoreHandler::instance->increaseScore(score);
        crashToResults(game);
        EXPECT_EQ(game.text("Results/bonus/reward"), std::to_string(score / 4));
        EXPECT_EQ(game.canTap("Results/doubleCoins"), offered);
    }
}

TEST(Results, AWinRaisesTheLevelByOneAndAnnouncesWhatItOpens) {
    const std::pair<int, const char*> announcements[] = {{2, "New Plane available - Bell X"},
                                                         {4, "SURVIVAL MODE"},
                                                         {7, "60\u00A0Seconds"},
                                                         {10, "New Item(s) Unlocked"}};
    for (const auto& [level, words] : announcements) {
        SCOPED_TRACE(level);
        EmptySky game{seasonedPlayer(level - 1)};
        winRun(game);
        EXPECT_EQ(game.text("Results/title"), "Level " + std::to_string(level - 1) + " Completed");
        EXPECT_TRUE(game.showsText(words));
        EXPECT_EQ(game.preferences().getInt("fcount"), level == 10 ? 9 : 0);
        game.tap("Results/play");
        EXPECT_EQ(game.text("Briefing/level"), "Level " + std::to_string(level));
    }
}

TEST(Results, AnUpgradeStageIsAnnouncedAtItsLevel) {
    EmptySky game{seasonedPlayer(20)};
    BuyPowerUps::instance->ammo.unlocksAtLevel = {5, 10, 21, 30, 40};
    winRun(game);
    EXPECT_TRUE(game.showsText("Upgrade Power-ups (Stage 3)"));
    EXPECT_TRUE(game.isShown("Results/guns") && game.isShown("Results/shop/notifier"));
}

TEST(Results, TheLastLevelIsWonLikeAnyOtherAndOpensFreePlay) {
    EmptySky game{seasonedPlayer(100)};
    winRun(game);
    EXPECT_EQ(game.text("Results/title"), "Level 100 Completed");
    game.tap("Results/play");
    EXPECT_EQ(game.text("Briefing/title"), "FREE PLAY");
}

}  // namespace
}  // namespace skyrend::lab
