/*
 * Plays runs from take-off to the results and checks what meeting the objectives does to the
 * panel, the stored level, the coins and the speed of time. The tests act on the game through a
 * driver that finds widgets by path, taps them and lets time pass, and they reach into singletons
 * such as MissionManager::instance once the driver has been made. Two further tests follow the
 * hint that slows an early run, and check when it is due and what it leaves behind. State carries
 * over from run to run through the preferences and the saved record, so the order of restarts and
 * taps matters.
 */
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "flow/mode_selector.h"
#include "flow/plane.h"
#include "flow/preference_keys.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/timer.h"
#include "lab/pilot/empty_sky.h"
#include "lab/pilot/endings.h"
#include "playfield/spawner_manager.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"
#include "text/localization_manager.h"

namespace skyrend::lab {
namespace {

constexpr int kThreeCoinsLevel = 2;
constexpr int kFirstLevelWithSurvival = ModeSelector::unlockSLev;
constexpr int kTimeAndCoinsLevel = 4;  // 25 seconds and 3 coins

int storedLevel(const GameDriver& game) {
    return game.preferences().getInt(keys::kPlayerLevel);
}

// Raises the counter by hand, with no coin flown through, then runs one frame so that the game can
// react before the caller's next check.
void collectCoins(GameDriver& game, int coins) {
    MissionManager::instance->coinPointsCollected += coins;
    game.frame();
}

TEST(Winning, ObjectivesAreMetOneByOneAndTheLastOpensThePanel) {
    EmptySky game{seasonedPlayer(kTimeAndCoinsLevel)};
    EXPECT_EQ(game.text("CareerDisplay/level"), "Level 4");
    EXPECT_FALSE(game.isShown("CareerDisplay/row2"));
    collectCoins(game, 2);
    EXPECT_EQ(game.text("CareerDisplay/row1/value"), "2/3");
    EXPECT_FALSE(game.isShown("announcement/text"));
    collectCoins(game, 1);
    EXPECT_TRUE(game.showsText(LocalizationManager::InGameObjective5TextString));

    InGameGUI& display = *InGameGUI::instance;
    // Waits out what is left of 24.7 seconds, however much the run has used: with the timer at 0.5
    // it waits 24.2. The row then shows whole seconds, rounded down.
    game.wait(24.7F - display.timer);
    EXPECT_EQ(game.text("CareerDisplay/row0/value"), "24/25\u00A0sec.");
    EXPECT_FALSE(display.CheckWin());
    // The last 0.3 of the 25 seconds, then the 2 seconds before the panel opens, make 2.3.
    EXPECT_NEAR(game.secondsWhile([&] { return !game.isShown("completion"); }), 2.3, 0.1);
    EXPECT_EQ(game.engine().time().scale, 0);

    tapWhenReady(game, "CareerDisplay/levelUp");
    game.waitFor("Results");
    EXPECT_EQ(storedLevel(game), kTimeAndCoinsLevel + 1);
}

TEST(Winning, TheLevelCountsOnceWhereverADeathFallsAroundThePanel) {
    struct Case {
        float deathAfter;    // seconds from the last objective; the panel opens at 2
        const char* choice;  // on the panel, if it gets to open
    };
    // Both deaths come before the panel is due. At 0.2 it is still 1.8 seconds off and the run
    // ends without it; at 1.5 it opens over the wreck and has to be answered.
    for (const auto [deathAfter, choice] :
         {Case{0.2F, nullptr}, Case{1.5F, "levelUp"}, Case{1.5F, "playOn"}}) {
        SCOPED_TRACE(choice ? choice : "no panel");
        EmptySky game{seasonedPlayer(kThreeCoinsLevel)};
        game.wait(12);
        ScoreHandler::instance->increaseScore(400);
        collectCoins(game, 3);
        game.wait(deathAfter);
        Plane::instance->Explode();
        if (choice) tapWhenReady(game, choice);
        game.wait(5);
        EXPECT_TRUE(game.canTap("Results/play"));
        EXPECT_EQ(storedLevel(game), kThreeCoinsLevel + 1);
        EXPECT_EQ(ScoreHandler::instance->score, 400 + static_cast<int>(Timer::instance->timer));
        // A quarter of 400 is 100, and a quarter of 413 is 103; both lie within 2 of 102.
        EXPECT_NEAR(game.coins(), 102, 2) << "a quarter of the score, with or without the seconds";
    }
}

TEST(Winning, AWinDoesNotCostALaterRunItsContinueOffer) {
    EmptySky game{seasonedPlayer(kFirstLevelWithSurvival)};
    winRun(game);
    game.tap("Results/home");
    takeOffIntoEmptySky(game, GameMode::survival);
    crashToOffer(game);
    EXPECT_TRUE(game.isShown("ContinueOffer"));
}

TEST(Winning, AFastRunGetsItsSpeedBackFromTheHintAndThePanel) {
    GameSetup setup = seasonedPlayer(kThreeCoinsLevel);
    setup.record = [](SaveState& record) { record.showOverlayPopup = true; };
    GameDriver game{setup};
    SpawnerManager::instance->missilespawner->setEnabled(false);
    // A reference, so each check below reads the scale of that moment.
    const float& timeScale = game.engine().time().scale;
    game.tap("MainMenu/play");
    tapWhenReady(game, "Briefing/proMode");
    game.tap("Briefing/play");
    EXPECT_EQ(timeScale, 0.1F);
    // Outlasts the hint. The scale must return to the 1.5 of the pro mode, not to the ordinary 1.
    game.wait(6.1F);
    EXPECT_EQ(timeScale, 1.5F);

    collectCoins(game, 3);
    tapWhenReady(game, "CareerDisplay/playOn");
    EXPECT_EQ(timeScale, 1.5F);
}

TEST(Winning, AfterPlayingOnThePanelStaysAway) {
    EmptySky game{seasonedPlayer(kThreeCoinsLevel)};
    collectCoins(game, 3);
    tapWhenReady(game, "CareerDisplay/playOn");
    // False means that the panel stayed shut for 5 seconds, well past the 2 it takes to open.
    EXPECT_FALSE(game.waitUntil([&] { return game.isShown("completion"); }, 5));
    EXPECT_EQ(storedLevel(game), kThreeCoinsLevel);
}

TEST(Winning, AChallengeIsMarkedOnceWhetherThePanelOrADeathEndsItsRun) {
    for (const bool dies : {false, true}) {
        GameDriver game{seasonedPlayer(kThreeCoinsLevel)};
        SaveState& record = savedState();
        // Leaves the last event as the one still to be won. Event numbers count from 1, so
        // kEventCount goes with back(), and winning it takes the number round to 1.
        record.eventCompleted.fill(true);
        record.eventCompleted.back() = false;
        record.checkEventNumber = SaveState::kEventCount;
        record.eventIndex.back() = static_cast<int>(ObjectiveKind::coinCollection);
        record.allEvents.back() = "7";
        ModeSelector::instance->gameMode = GameMode::events;
        game.find("MainMenu")->setActive(false);
        GameManager::instance->StartGame(true, true);
        EXPECT_EQ(game.text("CareerDisplay/row0/value"), "0/7");

        collectCoins(game, 7);
        if (dies) {
            Plane::instance->Explode();
        } else {
            game.waitFor("completion");
            EXPECT_FALSE(game.isShown("playOn"));
            tapWhenReady(game, "CareerDisplay/levelUp");
        }
        game.waitFor("Results");
        EXPECT_TRUE(record.eventCompleted.back());
        EXPECT_EQ(record.checkEventNumber, 1);
        EXPECT_EQ(record.eventEntries, 1);
        // A challenge leaves the career level as it was.
        EXPECT_EQ(storedLevel(game), kThreeCoinsLevel);
    }
}

TEST(Hint, SlowsTheFirstRunAboveLevelOneAndItsEndLeavesAPauseAlone) {
    GameDriver game{{.level = 1}};
    takeOff(game);
    EXPECT_TRUE(game.preferences().has(keys::kTutorialShown));
    EXPECT_FALSE(game.isShown("CareerDisplay/hint"));
    game.preferences().setInt(keys::kPlayerLevel, 2);
    game.restart();
    takeOff(game);
    game.wait(1);
    EXPECT_TRUE(game.isShown("CareerDisplay/hint"));
    EXPECT_EQ(game.engine().time().scale, 0.1F);

    game.tap("CareerDisplay/pause");
    // Long enough for the hint to run out during the pause. Its end must not set time going again,
    // and after the pause the scale is 1, not the hint's 0.1.
    game.wait(6);
    EXPECT_EQ(game.engine().time().scale, 0);
    game.back();
    EXPECT_EQ(game.engine().time().scale, 1);

    game.restart();
    takeOff(game);
    EXPECT_FALSE(game.isShown("CareerDisplay/hint"));
}

TEST(Hint, WaitsForTheFirstRunThatShowsTheObjectives) {
    GameDriver game{{.level = 1}};
    game.tap("MainMenu/settings");
    tapWhenReady(game, "Options/overlay");
    game.back();
    takeOff(game);  // the first level arms the hint, rows or no rows
    game.preferences().setInt(keys::kPlayerLevel, 2);
    game.restart();

    takeOff(game);
    game.wait(1);
    // With the rows switched off there is neither hint nor slowing, and the hint stays due for a
    // later run.
    EXPECT_FALSE(game.isShown("CareerDisplay/hint"));
    EXPECT_EQ(game.engine().time().scale, 1);
    game.tap("CareerDisplay/pause");
    tapWhenReady(game, "Pause/home");

    tapWhenReady(game, "MainMenu/settings");
    tapWhenReady(game, "Options/overlay");
    game.back();
    takeOff(game);
    game.wait(1);
    EXPECT_TRUE(game.isShown("CareerDisplay/hint"));
    EXPECT_EQ(game.engine().time().scale, 0.1F);
}

}  // namespace
}  // namespace skyrend::lab
