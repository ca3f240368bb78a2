/*
 * Ends runs on purpose, by a crash, a win or a clock that runs out, and checks the results screen
 * that follows: its title, the coins paid, the offer to double them by video and the news of a new
 * level. Scores are put straight into ScoreHandler before the ending, so a reward can be worked
 * out by hand as a quarter of the score, rounded down. Two tests judge legibility, one from the
 * colours of the widgets and one from the pixels of a screenshot, which needs a setup that draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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

// The quarter is rounded down: 399 / 4 is 99.75 and pays 99. A loss leaves the level as it was, so
// retrying opens the briefing of level 2 again.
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
    // Shortens the clock instead of sitting out the round. The same mode gave "Game Over" after
    // the crash above, so the title depends on how the run ended and not on the mode.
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
        // Pairs the colour a label is written in with its contrast against the fill of the plate
        // named, so both can be checked from one lookup.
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
    // Happy hours count from this moment, so it is set to the present along with the flag.
    savedState().hhTryTime = game.clock().ticks();
    ScoreHandler::instance->increaseScore(400);
    // Stops as soon as the results open, because the plain reward has to be read before the
    // doubling is added. The sums are 400 / 4 = 100, then 200 a second later, then 200 + 2 * 200 =
    // 600 after the video.
    crashUntilResultsOpen(game);
    EXPECT_EQ(game.coins(), 100);
    game.wait(1);
    EXPECT_EQ(game.coins(), 200);

    tapWhenReady(game, "Results/doubleCoins");
    tapWhenReady(game, "rewardPopup/ok");
    EXPECT_EQ(game.coins(), 600);
    EXPECT_FALSE(game.canTap("Results/doubleCoins"));

    // The video is used up for one set of results, not for good: the next run, with a score of 4
    // and so a bonus again, must offer it anew.
    game.tap("Results/retry");
    tapWhenReady(game, "Briefing/play");
    ScoreHandler::instance->increaseScore(4);
    crashToResults(game);
    EXPECT_TRUE(game.canTap("Results/doubleCoins"));
}

TEST(Results, TheVideoIsOfferedOnlyWhenThereIsABonusToDouble) {
    // The edge lies between 3 and 4: 3 / 4 rounds down to 0 and leaves nothing to double, while 4
    // / 4 gives 1.
    for (const auto& [score, offered] : {std::pair{0, false}, {3, false}, {4, true}}) {
        SCOPED_TRACE(score);
        EmptySky game;
        ScoreHandler::instance->increaseScore(score);
        crashToResults(game);
        EXPECT_EQ(game.text("Results/bonus/reward"), std::to_string(score / 4));
        EXPECT_EQ(game.canTap("Results/doubleCoins"), offered);
    }
}

/// How the words of a label read on what is drawn around them, as measured in a picture of the screen: the
/// commonest colour of their box is the ground, the one that differs most from it the ink.
float measuredContrast(GameDriver& game, Label& words) {
    const platform::Bitmap shot = game.engine().screenshot();
    // The text area is relative to the centre of the label, so its corners are added to the
    // label's position before they are turned into screen pixels.
    const Rect area = words.textArea();
    const Vec2 centre = words.object().worldPosition();
    const Vec2 low = game.engine().interfaceToScreen(centre + area.min);
    const Vec2 high = game.engine().interfaceToScreen(centre + area.max);
    std::map<std::uint32_t, int> counts;
    std::vector<Color> colours;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            // Screen y grows upwards while the rows of the picture run from the top, hence the
            // flip: in a picture 960 high, y 0 is row 959.
            const platform::Rgba pixel = shot.pixels.at((shot.size.height - 1 - y) * shot.size.width + x);
            // Packs red, green and blue into one number to serve as the key of the count; alpha is
            // left out.
            ++counts[(pixel.r << 16) | (pixel.g << 8) | pixel.b];
            colours.push_back(rgb((pixel.r << 16) | (pixel.g << 8) | pixel.b));
        }
    }
    const auto commonest =
        std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    const Color ground = rgb(commonest->first);
    float most = 1;
    // Takes the strongest contrast found, so the blended pixels at the edges of the letters cannot
    // lower the result.
    for (const Color colour : colours) most = std::max(most, theme::contrast(colour, ground));
    return most;
}

TEST(Results, TheIdleVideoButtonStaysReadableOnOneLine) {
    using platform::Language;
    constexpr platform::PixelSize kTall{1125, 2436};
    const struct {
        Language language;
        bool dark;
        platform::PixelSize size;
    } cases[]{{Language::english, false, {540, 960}}, {Language::english, true, {540, 960}},
              {Language::russian, true, kTall},       {Language::japanese, false, kTall},
              {Language::korean, true, {540, 960}},   {Language::chinese, false, {540, 960}}};
    for (const auto& [language, dark, size] : cases) {
        SCOPED_TRACE(std::string(platform::languageCode(language)) + (dark ? " dark" : " light"));
        GameSetup setup = EmptySky::veteran();
        setup.language = language;
        setup.dark = dark;
        setup.size = size;
        // The contrast is measured in a screenshot, so this game has to draw.
        setup.draws = true;
        EmptySky game{setup};
        crashToResults(game);  // with no score, so no bonus to double
        ASSERT_FALSE(game.canTap("Results/doubleCoins"));
        Label& words = *game.find("Results/doubleCoins/caption")->get<Label>();
        EXPECT_TRUE(words.fits());
        // Tells one line from two by height: at a size of 40 the words must stay below 50, which a
        // second line would exceed.
        EXPECT_LT(words.textArea().size().y, 1.25F * words.size);
        EXPECT_GE(measuredContrast(game, words), 3.0F);
    }
}

// Each level named here is the one reached, so the player starts one below it. For 2 the title
// reads "Level 1 Completed" and the next briefing "Level 2".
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
    // Winning level 20 reaches 21, the third entry of this list, which is why stage 3 is
    // announced.
    BuyPowerUps::instance->ammo.unlocksAtLevel = {5, 10, 21, 30, 40};
    winRun(game);
    EXPECT_TRUE(game.showsText("Upgrade Power-ups (Stage 3)"));
    EXPECT_TRUE(game.isShown("Results/guns") && game.isShown("Results/shop/notifier"));
}

// No level follows 100, so the play button leads to a briefing titled for free play instead of one
// with a higher number.
TEST(Results, TheLastLevelIsWonLikeAnyOtherAndOpensFreePlay) {
    EmptySky game{seasonedPlayer(100)};
    winRun(game);
    EXPECT_EQ(game.text("Results/title"), "Level 100 Completed");
    game.tap("Results/play");
    EXPECT_EQ(game.text("Briefing/title"), "FREE PLAY");
}

}  // namespace
}  // namespace skyrend::lab
