#include <gtest/gtest.h>

#include <array>

#include "flow/plane.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "lab/pilot/competitions.h"
#include "lab/pilot/empty_sky.h"
#include "lab/pilot/endings.h"
#include "lab/pilot/matches.h"
#include "lab/pilot/take_off.h"
#include "online/match_scorer.h"
#include "playfield/awards.h"
#include "playfield/spawner_manager.h"
#include "run/mission_manager.h"

namespace skyrend::lab {
namespace {

using platform::Language;

// Both ends of the hangar drag use this height, which keeps the swipe level.
constexpr float kRowY = 90;

TEST(NumbersInTexts, EachLanguagePutsTheNumberWhereItsWordOrderWantsIt) {
    const struct {
        Language language;
        const char* unlock;  // the second plane in the hangar
        const char* level;
        const char* objective;  // the first of level 1 on the briefing
    } cases[] = {
        {Language::english, "Unlocks at Level\u00A02", "Level 1", "Survive in air for 20\u00A0secs"},
        {Language::chinese, "在第 2 关解锁", "第 1 关", "坚持飞行 20 秒"},
        {Language::japanese, "レベル2で\u200B解放", "レベル1", "20秒間\u200B生き残る"},
        {Language::korean, "레벨 2 달성\u00A0시\u00A0해제", "레벨 1", "20초 동안 공중에서 버티기"},
        {Language::russian, "С\u00A02-го уровня", "УРОВЕНЬ 1", "Продержись в\u00A0воздухе 20\u00A0сек"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(platform::languageCode(test.language));
        GameDriver game{{.language = test.language}};
        tapWhenReady(game, "MainMenu/shop");
        // Swipes 140 units to the left, from x 80 to x -60, to bring up the second plane. The
        // first one would not show the expected unlock text.
        game.drag({80, kRowY}, {-60, kRowY}, 2);
        game.wait(1);
        EXPECT_EQ(game.text("Hangar/unlock"), test.unlock);
        EXPECT_EQ(game.text("Hangar/level"), test.level);

        game.tap("Hangar/play");
        game.waitFor("Briefing/play");
        // The same expected string served for the hangar above, so both screens must word the
        // level alike.
        EXPECT_EQ(game.text("Briefing/level"), test.level);
        EXPECT_EQ(game.text("Briefing/objective0"), test.objective);
    }
}

TEST(NumbersInTexts, TheEventsCountDownPutsEachUnitAfterItsFigure) {
    // Japanese and Chinese write a time without blanks, and Japanese none before it either; Russian binds
    // each figure to its unit.
    const std::pair<Language, const char*> cases[] = {
        {Language::english, "Resets In 23HR 59MIN "},
        {Language::russian, "Сброс через 23\u00A0ч 59\u00A0мин "},
        {Language::japanese, "リセットまで23時間59分"},
        {Language::chinese, "重置倒计时 23小时59分"},
        {Language::korean, "초기화까지 23시간 59분 "}};
    // The figures hold only while at least 23:59 and less than 24:00 is left, so the wait before
    // reading must stay short. What follows the minutes is left open, but the blank that ends the
    // English, Russian and Korean strings is part of the match.
    for (const auto& [language, start] : cases) {
        GameSetup setup = seasonedPlayer(1);
        setup.language = language;
        GameDriver game{setup};
        openCompetition(game, GameMode::events);
        game.wait(1);
        EXPECT_TRUE(game.text("countDown").starts_with(start)) << game.text("countDown");
    }
}

// English captions the figure with SCORE; the others write their word with the figure.
TEST(NumbersInTexts, TheWordAfterPointsWonGoesWithTheirNumber) {
    // An empty caption means that the figure's label carries the word itself. Checking both labels
    // catches a word that is shown twice or not at all.
    const struct {
        Language language;
        const char* figure;
        const char* caption;
    } cases[] = {{Language::english, "+20", "SCORE"},
                 {Language::russian, "+20\u00A0ОЧКОВ", ""},
                 {Language::chinese, "+20 分", ""},
                 {Language::korean, "+20점", ""},
                 {Language::japanese, "スコア+20", ""}};
    for (const auto& test : cases) {
        SCOPED_TRACE(platform::languageCode(test.language));
        GameSetup setup = EmptySky::veteran();
        setup.language = test.language;
        EmptySky game{setup};
        awardMissileCollision();
        game.frame();
        EXPECT_EQ(game.text("CareerDisplay/points/text"), test.figure);
        EXPECT_EQ(game.text("CareerDisplay/points/word"), test.caption);
    }
}

TEST(NumbersInTexts, TheMatchPillWritesAGainOrALossWithItsWord) {
    // The losses are written with the minus sign U+2212, not with a hyphen. Russian needs both
    // numbers here: 21 takes the singular ОЧКО, while 5 takes ОЧКОВ.
    const struct {
        Language language;
        const char* gain;
        const char* loss;
    } cases[] = {{Language::english, "+21 SCORE", "\u22125 SCORE"},
                 {Language::russian, "+21\u00A0ОЧКО", "\u22125\u00A0ОЧКОВ"},
                 {Language::korean, "+21점", "\u22125점"},
                 {Language::japanese, "スコア+21", "スコア\u22125"}};
    for (const auto& test : cases) {
        SCOPED_TRACE(platform::languageCode(test.language));
        GameSetup setup = gambler();
        setup.language = test.language;
        GameDriver game{setup};
        // Missiles and coins are kept out of the match, as either could change the score and with
        // it the pill between the steps below.
        SpawnerManager::instance->missilespawner->setEnabled(false);
        SpawnerManager::instance->coinspawner->setEnabled(false);
        openLobby(game, kMultiplayer);
        arrangeOpponents(game, kMultiplayer, {});
        startMatch(game, kMultiplayer);
        const auto pill = [&game] {
            // Where the word is written with the figure, the pill has no caption of its own.
            if (!game.isShown("change/word")) return game.text("change/figure");
            // Joins the two labels with a blank, so that English "+21" and "SCORE" compare as "+21
            // SCORE".
            return game.text("change/figure") + " " + game.text("change/word");
        };
        MatchScorer::running->AddPlayerScore(21);
        game.frame();
        EXPECT_EQ(pill(), test.gain);
        // Keeps the gain and the loss apart: the pill must then read 5 lost, not the sum of 21 - 5
        // = 16.
        game.wait(2);
        Plane::instance->MultiExplode();
        game.frame();
        EXPECT_EQ(pill(), test.loss);
    }
}

TEST(NumbersInTexts, RussianRecordLinesPutNoBlankBeforeTheColon) {
    GameSetup setup = seasonedPlayer(12);
    setup.language = Language::russian;
    GameDriver game{setup};
    // Set once the game runs and before the mode is chosen, so that the record line for duels
    // finds the 7.
    savedState().duelWins = 7;
    chooseMode(game, GameMode::duels);
    EXPECT_EQ(game.text("MainMenu/record"), "Всего побед: <color=#FF8549>7</color>");
}

/// Gives the level one goal alone, of that kind.
void setOnlyGoal(int level, ObjectiveKind kind, int goal) {
    using Table = MissionManager::GoalTable MissionManager::*;
    // The order must follow `ObjectiveKind`, because `indexOf(kind)` is compared with the position
    // in this array. A new kind needs its own entry here: a slot without one holds a null member
    // pointer, which must not be dereferenced.
    constexpr std::array<Table, kObjectiveKinds> kTables{
        &MissionManager::missionsObjectives1Time, &MissionManager::missionsObjectives2Power,
        &MissionManager::missionsObjectives3Flares, &MissionManager::missionsObjectives4Evades,
        &MissionManager::missionsObjectives5CoinPoints};
    // Writes into the tables of the running game, so a driver must exist before this is called.
    // Level 12 lies in slot 11; a level outside a table makes `at` throw, level 0 included, since
    // its index wraps round to a huge number.
    MissionManager& missions = *MissionManager::instance;
    for (std::size_t each = 0; each < kObjectiveKinds; ++each) {
        (missions.*kTables.at(each)).at(static_cast<std::size_t>(level - 1)) =
            each == indexOf(kind) ? goal : 0;
    }
}

TEST(NumbersInTexts, RussianCountsTakeTheFormOfTheirNumber) {
    // The last digits decide the form. 1 and 21 take the singular, 2, 3 and 22 the form for a few,
    // and 5 the one for many. 11, 12 and 111 also take the form for many although they end in 1 or
    // 2, so a rule that looks at the last digit alone fails on them.
    const struct {
        ObjectiveKind kind;
        int goal;
        const char* objective;
    } cases[] = {
        {ObjectiveKind::coinCollection, 1, "Собери 1\u00A0монету"},
        {ObjectiveKind::coinCollection, 2, "Собери 2\u00A0монеты"},
        {ObjectiveKind::coinCollection, 5, "Собери 5\u00A0монет"},
        {ObjectiveKind::coinCollection, 11, "Собери 11\u00A0монет"},
        {ObjectiveKind::coinCollection, 21, "Собери 21\u00A0монету"},
        {ObjectiveKind::coinCollection, 22, "Собери 22\u00A0монеты"},
        {ObjectiveKind::powerUpsCollection, 1, "Собери 1\u00A0усиление"},
        {ObjectiveKind::powerUpsCollection, 12, "Собери 12\u00A0усилений"},
        {ObjectiveKind::powerUpsCollection, 22, "Собери 22\u00A0усиления"},
        {ObjectiveKind::flaresHit, 21, "Сбей 21\u00A0ракету ловушками"},
        {ObjectiveKind::evades, 3, "Сбей 3\u00A0ракеты"},
        {ObjectiveKind::evades, 111, "Сбей 111\u00A0ракет"},
    };
    constexpr int kLevel = 12;
    GameSetup setup = seasonedPlayer(kLevel);
    setup.language = Language::russian;
    GameDriver game{setup};
    // One game serves all the cases. The goal is replaced while the main menu is up, before the
    // briefing is opened, and each round goes back home so that the next can tap play again.
    for (const auto& test : cases) {
        setOnlyGoal(kLevel, test.kind, test.goal);
        game.tap("MainMenu/play");
        game.waitFor("Briefing/objective0");
        EXPECT_EQ(game.text("Briefing/objective0"), test.objective);
        tapWhenReady(game, "Briefing/home");
    }
}

TEST(NumbersInTexts, TheRussianVideoRewardCountsItsCoins) {
    GameSetup setup = seasonedPlayer(2);
    setup.language = Language::russian;
    EmptySky game{setup};
    // The coins named are half the score: 4 gives 2, 20 gives 10 and 44 gives 22. The verb changes
    // with the noun, Начислены for 2 and 22 but Начислено for 10.
    const std::pair<int, const char*> cases[] = {
        {4, "Начислены 2\u00A0монеты!"}, {20, "Начислено 10\u00A0монет!"}, {44, "Начислены 22\u00A0монеты!"}};
    for (const auto& [score, message] : cases) {
        ScoreHandler::instance->increaseScore(score);
        crashToResults(game);
        game.tap("Results/doubleCoins");
        game.waitFor("rewardPopup/ok");
        EXPECT_NE(game.text("rewardPopup/body").find(message), std::string::npos)
            << game.text("rewardPopup/body");
        tapWhenReady(game, "rewardPopup/ok");
        game.tap("Results/retry");
        // Starts a new flight for the next score. Were the 4 points of the first round carried
        // over, the second would stand at 24 and no longer match its 10 coins.
        tapWhenReady(game, "Briefing/play");
    }
}

}  // namespace
}  // namespace skyrend::lab
