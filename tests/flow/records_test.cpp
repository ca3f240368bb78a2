/*
 * Checks what survives in the preference store: the save record, coins, best scores and the
 * notices about a store that is damaged or cannot be written. Tests change the live state, let a
 * frame or a restart pass, and then read either the stored record or the state loaded anew. Those
 * about broken stores prepare real files in a scratch folder before the game starts. The clock's
 * text layouts are checked at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "flow/mode_selector.h"
#include "flow/preference_keys.h"
#include "flow/save_helper.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/timer.h"
#include "support/game_driver.h"
#include "support/scratch_folder.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

SaveState storedRecord(const GameDriver& game) {
    // Reads the stored text rather than the live state, so a change that never reached the store
    // is noticed.
    return SaveHelper::Deserialize(game.preferences().getString(keys::kSave)).value();
}

TEST(SaveManager, StoresAChangeWithinTheFrameAndMirrorsThePlaneAndTheKeys) {
    GameDriver game({.plane = "Raptor"});
    savedState().isProMode = true;
    // Set only as a preference, yet expected in the record below, which mirrors such keys.
    game.preferences().setInt(keys::kFlareCount, 6);
    game.frame();
    EXPECT_TRUE(storedRecord(game).isProMode);
    EXPECT_EQ(storedRecord(game).plane, "Raptor");
    EXPECT_EQ(storedRecord(game).flareCount, 6);

    game.restart();
    EXPECT_TRUE(savedState().isProMode);
}

TEST(SaveManager, KeepsEveryUnreadableRecordAsideAndStartsFromTheDefaults) {
    GameDriver game({.store = [](platform::Preferences& store) { store.setString(keys::kSave, "<SaveSt"); }});
    EXPECT_EQ(storedRecord(game).rewardNo, 1);

    // A second unreadable record must get the next number and leave the first one as it was.
    game.preferences().setString(keys::kSave, "worse");
    game.restart();
    EXPECT_EQ(game.preferences().getString("save.unreadable1"), "<SaveSt");
    EXPECT_EQ(game.preferences().getString("save.unreadable2"), "worse");
}

/// The main menu's notice of the store, once dismissed, does not come back in that game.
void dismissStoreNoticeThatSays(GameDriver& game, const std::string& words) {
    game.waitFor("MainMenu/storeNotice");
    EXPECT_EQ(game.text("MainMenu/storeNotice/body"), words);
    game.tap("MainMenu/storeNotice/ok");
    // Leaves the menu and returns, then waits, to give the notice every chance to appear again.
    game.tap("MainMenu/play");
    game.back();
    game.waitFor("MainMenu");
    game.wait(2);
    EXPECT_FALSE(game.isShown("MainMenu/storeNotice"));
}

TEST(SaveManager, TellsThePlayerOnceOfADamagedOrUnsavedStore) {
    using Texts = LocalizationManager;
    const ScratchFolder folder;
    for (const std::string& damaged : {std::string(300, '?'), std::string()}) {
        SCOPED_TRACE(damaged.size());
        // Clears the copy set aside in the previous round, so that the numbering starts at 1
        // again.
        std::filesystem::remove_all(folder / "damaged");
        folder.write("damaged/preferences.db", damaged);
        GameDriver game({.dataFolder = folder / "damaged"});
        dismissStoreNoticeThatSays(game, Texts::storeDamagedBody + "\n" + (folder / "damaged/").string() +
                                             "\npreferences.db.damaged-1");
        EXPECT_EQ(game.coins(), 0);
        EXPECT_EQ(folder.read("damaged/preferences.db.damaged-1"), damaged);
    }
    {
        GameDriver game(
            {.store = [](platform::Preferences& store) { store.setString(keys::kSave, "<Save"); }});
        // Here the store itself can be read and just the record in it cannot, so the notice names
        // the key that holds the old text instead of a file.
        dismissStoreNoticeThatSays(game, Texts::storeDamagedBody + "\n\"save.unreadable1\"");
    }
    {
        // A folder that cannot be written to, as a read-only one or a full disk.
        GameDriver game({.coins = 40, .dataFolder = folder / "nowhere" / "at all"});
        dismissStoreNoticeThatSays(game, Texts::storeUnsavedBody);
        // The game stays playable from memory although nothing can be written.
        EXPECT_EQ(game.coins(), 40);
    }
    std::filesystem::create_directory(folder / "sound");
    // The counterpart: a new, writable folder must bring up no notice.
    GameDriver sound{{.dataFolder = folder / "sound"}};
    sound.wait(2);
    EXPECT_FALSE(sound.isShown("MainMenu/storeNotice"));
}

TEST(SaveManager, TheStoreNoticesKeepTheCardsMarginAboveTheirButtonInEveryLanguage) {
    constexpr float kCardMargin = 16;
    const ScratchFolder folder;
    // Makes preferences.db a folder, which cannot be opened as a store.
    folder.write("unread/preferences.db/progress", "kept");
    using platform::Language;
    for (const Language language :
         {Language::english, Language::chinese, Language::japanese, Language::korean, Language::russian}) {
        for (const char* place : {"damaged", "unread"}) {
            SCOPED_TRACE(std::string(platform::languageCode(language)) + " " + place);
            // The previous language's game moved the damaged file aside, so the folder is prepared
            // anew each time.
            std::filesystem::remove_all(folder / "damaged");
            folder.write("damaged/preferences.db", std::string(300, '?'));
            GameDriver game({.language = language, .dataFolder = folder / place});
            game.waitFor("MainMenu/storeNotice");
            game.wait(1);
            Object& body = *game.find("MainMenu/storeNotice/body");
            const Object& ok = *game.find("MainMenu/storeNotice/ok");
            EXPECT_TRUE(body.get<Label>()->fits());
            const float wordsEnd = body.worldPosition().y + body.get<Label>()->textArea().min.y;
            // Compares the lower edge of the words with the button's top, which is its centre plus
            // half its height. With a centre at -60 and a height of 40 the top is at -40, so the
            // words must end at -24 or higher.
            EXPECT_GE(wordsEnd - (ok.worldPosition().y + ok.rectSize().y / 2), kCardMargin);
        }
    }
}

TEST(SaveManager, PlaysOnFromTheDefaultsBesideAStoreThatCannotBeReadAndNeverTouchesIt) {
    using Texts = LocalizationManager;
    const ScratchFolder folder;
    folder.write("data/preferences.db/progress", "kept");  // a folder in its place
    {
        GameDriver game({.coins = 40, .dataFolder = folder / "data"});
        game.waitFor("MainMenu/storeNotice");
        EXPECT_EQ(game.text("MainMenu/storeNotice/title"), Texts::storeUnreadableTitle);
        dismissStoreNoticeThatSays(
            game, Texts::storeUnreadableBody + "\n" + (folder / "data/").string() + "\npreferences.db");
        EXPECT_EQ(game.coins(), 40);
    }
    EXPECT_EQ(folder.read("data/preferences.db/progress"), "kept");
    std::vector<std::string> beside;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
        // Collects whatever bears the store's name, so a copy set aside or a replacement would
        // show up next to the original.
        if (entry.path().filename().string().starts_with("preferences.db")) {
            beside.push_back(entry.path().filename().string());
        }
    }
    EXPECT_EQ(beside, std::vector<std::string>{"preferences.db"});
}

TEST(SaveManager, PaysTheBonusAtTheFirstStartOfEachDay) {
    GameDriver game({.coins = 7, .dailyBonus = true});
    EXPECT_EQ(game.coins(), 7) << "not before there is a menu to announce it";
    game.wait(1);
    // The bonus is 500. A restart on the same day adds nothing, and one a day later brings 1007.
    EXPECT_EQ(game.coins(), 507);

    game.restart();
    game.wait(1);
    EXPECT_EQ(game.coins(), 507);

    game.clock().now += FakeClock::kDay;
    game.restart();
    game.wait(1);
    EXPECT_EQ(game.coins(), 1007);
}

TEST(ScoreHandler, PointsRaiseOnlyTheBestOfTheModeInPlay) {
    GameDriver game({.level = 7});
    ScoreHandler& scores = *ScoreHandler::instance;
    const auto scoreRun = [&](GameMode mode, int points) {
        ModeSelector::instance->gameMode = mode;
        // Starts each run from zero, so the points belong to the mode just chosen.
        scores.reset();
        scores.increaseScore(points);
    };
    scoreRun(GameMode::career, 30);
    scoreRun(GameMode::career, 10);
    scoreRun(GameMode::survival, 40);
    scoreRun(GameMode::timeattack, 50);
    scoreRun(GameMode::tournament, 900);
    scores.TimeChange(59.9F);
    scores.TimeChange(3);
    ModeSelector::instance->xmas = true;
    // The Christmas run is played in the time attack mode, but must leave that mode's best at 50.
    scoreRun(GameMode::timeattack, 1000);

    game.restart();
    const ScoreHandler& kept = *ScoreHandler::instance;
    EXPECT_EQ(kept.highScore, 30);
    EXPECT_EQ(kept.highScoreS, 40);
    EXPECT_EQ(kept.highScoreTA, 50);
    // The best time drops the fraction of 59.9 and is not lowered by the later 3.
    EXPECT_EQ(kept.bestTime, 59);
    // The lifetime sum takes in every run, whatever its mode: 30 + 10 + 40 + 50 + 900 + 1000.
    EXPECT_EQ(kept.lifetimeScore, 2030);
}

TEST(ScoreHandler, CoinsChangeFromTheStoredBalanceAndNeverWrap) {
    constexpr int kMost = std::numeric_limits<int>::max();
    GameDriver game({.coins = 100});
    // Changes the balance behind the handler's back. Working from a remembered 100 would give 50
    // instead of 250.
    game.preferences().setInt(keys::kCoins, 300);
    ScoreHandler::instance->removeSpecialPoints(50);
    EXPECT_EQ(game.coins(), 250);

    // Adding this to 250 would overflow an int, so the sum has to stop at the largest value.
    ScoreHandler::instance->increaseSpecialPoints(kMost);
    EXPECT_EQ(game.coins(), kMost);
}

TEST(Timer, FormatsSecondsInTheNamedLayout) {
    // Fractions are cut, not rounded: 3599.9 stays at 59:59, and 65.0625 shows 062. Layouts
    // without minutes drop them, so 65.5 becomes 5:5; minutes run past 59 without hours, and an
    // unknown layout gives "error".
    const struct {
        float seconds;
        const char* layout;
        const char* text;
    } cases[] = {
        {65.5F, "0:00.000", "1:05.500"}, {65.5F, "#0:00.00", "1:05.50"}, {65.5F, "0:00.0", "1:05.5"},
        {65.5F, "#00:00", "01:05"},      {65.0625F, "00.000", "05:062"}, {65.5F, "#0.0", "5:5"},
        {600, "#0:00", "10:00"},         {3599.9F, "#00:00", "59:59"},   {3600, "#00:00", "60:00"},
        {1, "00:00", "error"},
    };
    for (const auto& [seconds, layout, text] : cases) EXPECT_EQ(Timer::FloatToTime(seconds, layout), text);
}

}  // namespace
}  // namespace skyrend
