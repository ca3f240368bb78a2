/*
 * Plays the main menu through a simulated game: a GameDriver is built from a setup, then a test
 * taps buttons by path, lets game time pass and reads back what is shown, stored or posted. The
 * mode to play is picked with chooseMode, and screens are recognised by name. Scores and progress
 * live in singletons and in savedState(), so a test writes to them only once its driver exists. A
 * restart on the same driver shows what outlasts a session. The last two tests cover the banners
 * that lead into the four online modes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "flow/mode_selector.h"
#include "flow/preference_keys.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "lab/pilot/take_off.h"
#include "run/mission_manager.h"
#include "shop/promo_banners.h"
#include "text/localization_manager.h"

namespace skyrend::lab {
namespace {

using Texts = LocalizationManager;

// Added to the fake clock, this takes a test from the driver's starting date to one on which the
// Christmas news is due, so it depends on that starting date.
constexpr double kUntilDecember = 190 * FakeClock::kDay;

// Each case runs in a fresh game at the given level. The rows on either side of a threshold pin it
// down: survival is refused at level 3 and opens at 4, time attack is refused at 6 and opens at 7.
TEST(MainMenu, PlayOpensTheChosenModeOrSaysWhichLevelOpensIt) {
    const struct {
        GameMode mode;
        int level;
        std::string screen;
        // Points at the text instead of copying it, so the words are read when they are compared,
        // after the driver has started. Null means that the mode opens.
        const std::string* refusal = nullptr;
    } cases[]{
        {GameMode::career, 1, "Briefing"},
        {GameMode::multiplayer, 1, "MultiLobby"},
        {GameMode::tournament, 1, "Tournament"},
        {GameMode::events, 1, "Events"},
        {GameMode::duels, 1, "DuelLobby"},
        {GameMode::survival, 3, "MainMenu/lockedMode", &Texts::PopupReachLevel4ToUnlockSurvivalString},
        {GameMode::survival, 4, "ModeBriefing"},
        {GameMode::timeattack, 6, "MainMenu/lockedMode", &Texts::PopupReachLevel7ToUnlockTimeAttackString},
        {GameMode::timeattack, 7, "ModeBriefing"},
    };
    for (const auto& [mode, level, screen, refusal] : cases) {
        SCOPED_TRACE(screen + " at level " + std::to_string(level));
        GameDriver game{seasonedPlayer(level)};
        chooseMode(game, mode);
        game.tap("MainMenu/play");
        EXPECT_TRUE(game.isShown(screen));
        // A refusal lies over the menu, which stays shown but takes no taps until the popup is
        // answered; a mode that opens replaces the menu.
        ASSERT_EQ(game.isShown("MainMenu"), refusal != nullptr);
        if (!refusal) continue;
        EXPECT_TRUE(game.showsText(*refusal));
        EXPECT_FALSE(game.canTap("MainMenu/play"));
        tapWhenReady(game, "lockedMode/ok");
        EXPECT_TRUE(game.canTap("MainMenu/play"));
    }
}

// Gives each record its own number, 100 plus the page of its mode, so a page showing another
// mode's record would fail. Survival is page 5, for example, and must show the 105 put into
// bestTime. The assignments therefore have to follow the order of GameMode.
TEST(MainMenu, EachModeShowsItsOwnRecordAndOnlyAnUnfinishedCareerItsLevel) {
    GameDriver game{seasonedPlayer(12)};
    ScoreHandler& scores = *ScoreHandler::instance;
    SaveState& state = savedState();
    scores.highScore = 100;
    state.multiWins = 101;
    state.tournamentEntries = 102;
    state.eventEntries = 103;
    state.duelWins = 104;
    scores.bestTime = 105;
    scores.highScoreTA = 106;
    game.frame();
    EXPECT_EQ(game.text("MainMenu/level"), "Level 12");

    for (int page = 0; page < kGameModeCount; ++page) {
        chooseMode(game, static_cast<GameMode>(page));
        const std::string record = game.text("MainMenu/record");
        EXPECT_NE(record.find(std::to_string(100 + page)), std::string::npos) << record;
        EXPECT_EQ(game.isShown("MainMenu/levelBadge"), page == 0);
    }

    // In free play the badge goes, though the career is still the chosen mode and the play button
    // still opens the briefing.
    MissionManager::instance->freePlay = true;
    chooseMode(game, GameMode::career);
    EXPECT_FALSE(game.isShown("MainMenu/levelBadge"));
    game.tap("MainMenu/play");
    EXPECT_TRUE(game.isShown("Briefing"));
}

TEST(MainMenu, ARecordLineJoinsItsCaptionAsTheLanguageWrites) {
    for (const auto& [language, colon] : {std::pair{platform::Language::english, " : "},
                                          {platform::Language::korean, ": "},
                                          {platform::Language::japanese, "："},
                                          {platform::Language::chinese, "："},
                                          {platform::Language::russian, ": "}}) {
        GameSetup setup = seasonedPlayer(12);
        setup.language = language;
        GameDriver game{setup};
        chooseMode(game, GameMode::multiplayer);
        // The caption is read here, while the game runs in the language under test. A prefix is
        // compared because the number of wins follows the colon.
        EXPECT_TRUE(game.text("MainMenu/record").starts_with(Texts::totalWinsString + colon))
            << game.text("MainMenu/record");
    }
}

// Lines whose number the test sets are compared whole, colour tags included; of the high score
// just the caption is compared. The English, Chinese and Russian rows join 42 to its unit with a
// no-break space, the Japanese and Korean ones with nothing.
TEST(MainMenu, TheBestTimeCarriesTheLanguagesUnitAndEveryCaptionItsColon) {
    using platform::Language;
    const struct {
        Language language;
        const char* bestTime;
        const char* highScore;
        const char* gamesPlayed;
    } cases[]{
        {Language::english, "Best Time : <color=#FF3E34FF>42\u00A0SEC.</color>",
         "HighScore : ", "Games Played : 7"},
        {Language::japanese, "ベストタイム：<color=#FF3E34FF>42秒</color>", "ハイスコア：", "プレイ回数：7"},
        {Language::korean, "최고 기록: <color=#FF3E34FF>42초</color>", "최고 점수: ", "플레이 횟수: 7"},
        {Language::chinese, "最佳时间：<color=#FF3E34FF>42\u00A0秒</color>", "最高分：", "游戏次数：7"},
        {Language::russian, "Лучшее время: <color=#FF3E34FF>42\u00A0сек</color>",
         "Рекорд: ", "Сыграно игр: 7"},
    };
    for (const auto& [language, bestTime, highScore, gamesPlayed] : cases) {
        SCOPED_TRACE(platform::languageCode(language));
        GameSetup setup = seasonedPlayer(12);
        setup.language = language;
        GameDriver game{setup};
        // Set before the mode is chosen, so the page turned to already has these values to show.
        ScoreHandler::instance->bestTime = 42;
        ScoreHandler::instance->numberOfGames = 7;
        chooseMode(game, GameMode::survival);
        EXPECT_EQ(game.text("MainMenu/record"), bestTime);
        EXPECT_EQ(game.text("MainMenu/gamesPlayed"), gamesPlayed);
        chooseMode(game, GameMode::career);
        EXPECT_TRUE(game.text("MainMenu/record").starts_with(highScore)) << game.text("MainMenu/record");
    }
}

TEST(MainMenu, ItsButtonsLeadToTheirScreensAndTheBackKeyLeadsHome) {
    GameDriver game{seasonedPlayer(12)};
    for (const auto& [button, screen] :
         {std::pair{"shop", "Hangar"}, {"buyCoins", "CoinShop"}, {"settings", "Options"}}) {
        tapWhenReady(game, std::string{"MainMenu/"} + button);
        EXPECT_TRUE(game.isShown(screen)) << screen;
        game.back();
        // It is not enough that the menu is shown again: the next round taps a button on it, so it
        // must be taking taps.
        EXPECT_TRUE(game.waitUntil([&] { return game.canTap("MainMenu/play"); })) << screen;
    }
    game.tap("MainMenu/share");
    game.wait(1);
    EXPECT_NE(game.desktop().clipboard, "");
    game.back();
    game.tap("MainMenu/tutorial");
    EXPECT_TRUE(game.isShown("Tutorial"));
}

TEST(MainMenu, SoundStartsOnAndStaysOffOnceSwitchedOff) {
    GameDriver game;
    EXPECT_EQ(game.preferences().getString(keys::kSoundStatus), "true");
    game.tap("MainMenu/sound");
    EXPECT_EQ(game.audio().masterVolume(), 0);
    // Turned up by hand, so that the silence after the restart can come only from the stored
    // setting being applied again.
    game.audio().setMasterVolume(1);
    game.restart();
    EXPECT_EQ(game.audio().masterVolume(), 0);
}

TEST(MainMenu, TheDailyBonusMessageFadesAndNeverSticksWhenTheMenuIsLeft) {
    GameDriver game{{.dailyBonus = true}};
    game.waitFor("dailyBonus");
    // The message is still up after 2.8 seconds and gone after 3.2, which holds its life between
    // the two.
    game.wait(2.8F);
    EXPECT_EQ(game.text("dailyBonus"), Texts::vipDailyCoinsBonusString);
    game.wait(0.4F);
    EXPECT_FALSE(game.isShown("dailyBonus"));

    // A day later the bonus is due again. This time the menu is left while the message is up, so
    // its fading is interrupted, and coming back must not find it still standing.
    game.clock().now += FakeClock::kDay;
    game.restart();
    game.waitFor("dailyBonus");
    game.tap("MainMenu/play");
    tapWhenReady(game, "Briefing/home");
    game.waitFor("MainMenu");
    EXPECT_FALSE(game.isShown("dailyBonus"));
}

TEST(MainMenu, TheChristmasNewsComesInDecemberUntilItIsAnswered) {
    for (const std::string answer : {"close", "fly", "back key"}) {
        GameDriver game{seasonedPlayer(12)};
        // Restarts first, because the news is looked for at a start, and gives it up to one second
        // to appear.
        const auto showsNewsAtStart = [&game] {
            game.restart();
            return game.waitUntil([&] { return game.isShown("christmasNews"); }, 1);
        };
        // With the clock not yet moved there is no news, which shows that the later date is what
        // brings it.
        EXPECT_FALSE(showsNewsAtStart());
        game.clock().now += kUntilDecember;
        ASSERT_TRUE(showsNewsAtStart());
        answer == "back key" ? game.back() : tapWhenReady(game, "christmasNews/" + answer);
        // Of the three answers only "fly" opens the briefing, yet after each of them the next
        // start must be without the news.
        EXPECT_EQ(game.isShown("ChristmasBriefing"), answer == "fly");
        game.frame();
        EXPECT_FALSE(showsNewsAtStart()) << answer;
    }
}

TEST(MainMenu, TheDailyBonusMessageWaitsForTheChristmasNews) {
    GameDriver game{{.dailyBonus = true}};
    game.clock().now += kUntilDecember;
    game.restart();
    // Six seconds are longer than the message lasts, so had it begun behind the news it would be
    // over by the time the news is closed.
    game.wait(6);
    game.tap("christmasNews/close");
    game.wait(1.5F);
    EXPECT_TRUE(game.isShown("dailyBonus"));
}

TEST(MainMenu, RegistersTheDeviceOnceAStartWhenThePlayerHasAnIdentity) {
    GameDriver game{seasonedPlayer(12)};
    EXPECT_TRUE(game.http().postsTo("getdeviceid.php").empty());

    savedState().tPlayerID = "player12345678";
    savedState().tPlayerName = "Ann";
    SaveManager::Instance->UpdateState();
    game.restart();
    // Leaves the menu and comes back without a restart. This must not register again, so one post
    // is expected in all.
    game.tap("MainMenu/play");
    tapWhenReady(game, "Briefing/home");
    game.wait(1);
    const auto posts = game.http().postsTo("getdeviceid.php");
    ASSERT_EQ(posts.size(), 1U);
    // A form is a sequence of names and values, so the order of the fields is compared along with
    // their content.
    EXPECT_EQ(posts[0].form, (platform::Form{{"userid", "player12345678"},
                                             {"playername", "Ann"},
                                             {"platform", "android"},
                                             {"appversion", "v1.0.2"},
                                             {"devicetoken", ""}}));
}

TEST(PromoBanners, OneOnlineModeIsDrawnAtEachShowingAndItsBannerLeadsIntoIt) {
    const std::map<std::string, std::pair<GameMode, std::string>> banners{
        {"multiplayer", {GameMode::multiplayer, "MultiLobby"}},
        {"tournament", {GameMode::tournament, "Tournament"}},
        {"events", {GameMode::events, "Events"}},
        {"duels", {GameMode::duels, "DuelLobby"}}};
    GameDriver game{seasonedPlayer(12)};
    std::set<std::string> seen;
    // Goes on until each of the four banners has been met, and gives up after 40 showings. Were
    // all four equally likely, a given one would be missed 40 times running with a chance of about
    // 1 in 100,000 (0.75 to the power of 40).
    for (int showing = 0; showing < 40 && seen.size() < banners.size(); ++showing) {
        const auto isShown = [&](const auto& banner) { return game.isShown("banners/" + banner.first); };
        // Asserted, because with no banner shown the search on the next line would yield end(),
        // which must not be dereferenced.
        ASSERT_EQ(std::ranges::count_if(banners, isShown), 1);
        const auto& [name, target] = *std::ranges::find_if(banners, isShown);
        seen.insert(name);
        tapWhenReady(game, "banners/" + name);
        tapWhenReady(game, target.second + "/home");
        game.waitFor("MainMenu");
        // After the visit the menu stands on the banner's mode, with that page of the carousel in
        // the middle, at x 0.
        EXPECT_EQ(currentMode(), target.first);
        EXPECT_NEAR(game.find("carousel/" + name)->worldPosition().x, 0, 0.01);
    }
    EXPECT_EQ(seen.size(), banners.size());
}

TEST(PromoBanners, TurnInTimeButATapActsOnTheBannerTheFingerWentDownOn) {
    const std::map<std::string, std::string> lobbies{{"multiplayer", "MultiLobby"},
                                                     {"tournament", "Tournament"},
                                                     {"events", "Events"},
                                                     {"duels", "DuelLobby"}};
    GameDriver game{seasonedPlayer(12)};
    const auto shown = [&] {
        const auto found = std::ranges::find_if(
            lobbies, [&](const auto& banner) { return game.isShown("banners/" + banner.first); });
        return found == lobbies.end() ? std::string{} : found->first;
    };
    const std::string first = shown();
    // The extra half second puts the look past the moment of the turn, not on it.
    game.wait(PromoBanners::kSecondsPerBanner + 0.5F);
    const std::string held = shown();
    ASSERT_NE(held, first);

    game.press(game.find("banners/" + held)->worldPosition());
    // Two turns' worth of time passes with the finger down. Whatever banner is up at the release,
    // the lobby must be that of the one pressed.
    game.wait(2 * PromoBanners::kSecondsPerBanner);
    game.release();
    game.waitFor(lobbies.at(held));
}

}  // namespace
}  // namespace skyrend::lab
