/*
 * Drives the rewarded video placements through a whole game: a clip that is cut short, one that
 * runs out, and a build with advertising off. A request goes to AdsCoordinator, and the tests then
 * look at the screens, the saved reward option and the coins.
 */
#include "shop/ads_coordinator.h"

#include <gtest/gtest.h>

#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "lab/pilot/competitions.h"
#include "lab/pilot/take_off.h"

namespace skyrend::lab {
namespace {

TEST(Videos, OnlyAClipWatchedToItsEndPaysAndAnotherIsAlwaysReady) {
    GameDriver game;
    AdsCoordinator::instance->ShowRewardedAdForCoins();
    // The clip lasts between 4.5 and 5.1 seconds by these checks. While it runs it blocks the menu
    // and no other video counts as ready.
    game.wait(4.5F);
    EXPECT_FALSE(game.canTap("MainMenu/play"));
    EXPECT_FALSE(AdsCoordinator::instance->isVideoReady());
    game.tap("Clip/close");
    AdsCoordinator::instance->ShowRewardedAdForCoins();
    // Going back gives the clip up just as its close button does: the 6 seconds waited outlast a
    // full clip, yet no coins arrive.
    game.back();
    game.wait(6);
    EXPECT_EQ(game.coins(), 0);

    AdsCoordinator::instance->ShowRewardedAdForCoins();
    game.wait(5.1F);
    EXPECT_EQ(game.coins(), 15);
    EXPECT_TRUE(game.canTap("MainMenu/play"));
}

TEST(Videos, WithAdvertisingOffThePlacementsSaySoAndPayNothing) {
    GameSetup setup = seasonedPlayer(1);
    setup.config.advertising = false;
    GameDriver game{setup};
    AdsCoordinator::instance->ShowRewardedAdForCoins();
    // Asking for coins fails silently here, while the other two placements put up a notice.
    EXPECT_FALSE(game.isShown("Clip") || game.isShown("VideoError"));

    // ShowRewardVideo() takes no argument, so the wanted reward has to be in the saved state
    // first. It is cleared even though no clip ran.
    savedState().rewardAdId = static_cast<int>(RewardAdOption::happyHours);
    AdsCoordinator::instance->ShowRewardVideo();
    EXPECT_TRUE(game.showsText("inventory. Please"));
    EXPECT_EQ(savedState().rewardAdId, 0);
    tapWhenReady(game, "VideoError/ok");

    takeOff(game);
    ScoreHandler::instance->increaseScore(40);
    crashToResults(game);
    tapWhenReady(game, "Results/doubleCoins");
    // This notice is a different text from the one above, told apart by the missing space after
    // the full stop.
    EXPECT_TRUE(game.showsText("inventory.Please"));
    game.back();
    EXPECT_TRUE(game.canTap("Results/doubleCoins"));
    EXPECT_EQ(game.coins(), 10);
}

TEST(Videos, TheNoVideoNoticeSpeaksThePlayersLanguage) {
    const struct {
        platform::Language language;
        const char* words;
    } cases[]{
        {platform::Language::japanese, "お試しください"},
        {platform::Language::korean, "잠시 후 다시 시도해 주세요"},
        {platform::Language::chinese, "请稍后"},
        {platform::Language::russian, "Попробуй позже"},
    };
    for (const auto& [language, words] : cases) {
        SCOPED_TRACE(platform::languageCode(language));
        GameSetup setup = seasonedPlayer(1);
        setup.config.advertising = false;
        setup.language = language;
        GameDriver game{setup};
        savedState().rewardAdId = static_cast<int>(RewardAdOption::happyHours);
        AdsCoordinator::instance->ShowRewardVideo();
        EXPECT_TRUE(game.showsText(words));
        // The first notice has to be closed before the flight, or its words could satisfy the
        // second check, which looks for the same fragment.
        tapWhenReady(game, "VideoError/ok");

        takeOff(game);
        ScoreHandler::instance->increaseScore(40);
        crashToResults(game);
        tapWhenReady(game, "Results/doubleCoins");
        EXPECT_TRUE(game.showsText(words));
    }
}

}  // namespace
}  // namespace skyrend::lab
