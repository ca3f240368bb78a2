/*
 * Flies short runs and compares what the player sees on the display with what the game counts:
 * clocks, objective rows, flares and power buttons. A test fills in a GameSetup, builds a
 * GameDriver or an EmptySky from it, taps screen objects by path, lets time pass with wait, and
 * then reads texts by path or state through singletons such as InGameGUI::instance. The setup is
 * handed over at construction, so language, level and record changes have to be in it by then.
 * Waits count seconds that the run's time scale does not stretch, and the clock tests depend on
 * that.
 */
#include <gtest/gtest.h>

#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "flow/player_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "lab/pilot/empty_sky.h"
#include "lab/pilot/endings.h"
#include "lab/pilot/matches.h"
#include "playfield/awards.h"
#include "playfield/follow_icons.h"
#include "playfield/plane_properties.h"
#include "playfield/spawner_manager.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"

namespace skyrend::lab {
namespace {

/// A veteran whose record is changed before the game starts.
GameSetup veteranWith(std::function<void(SaveState&)> change, int coins = 0) {
    // Both fields are overwritten, not merged: a record change that EmptySky::veteran() brought
    // along is replaced, and leaving out coins sets them to 0. Passing `{}` gives an empty
    // function, for a test that cares about the coins alone.
    GameSetup setup = EmptySky::veteran();
    setup.record = std::move(change);
    setup.coins = coins;
    return setup;
}

TEST(Display, TheEdgeIconsPassNoWordOrFigure) {
    GameSetup setup = seasonedPlayer(98);
    setup.record = [](SaveState& record) { record.shieldPlaneSelected = true; };
    EmptySky game{setup};
    const Engine& engine = game.engine();
    // Clamping the far corner of the screen gives the outermost centre an icon can take. Half an
    // icon further in lies `clear`, the corner of the area that the icons leave free.
    const Vec2 corner = FollowIcons::clampToScreen(engine.screenSize(), engine.screenSize());
    const Vec2 clear = engine.screenToInterface(corner) - FollowIcons::kIconSize / 2;
    for (const char* screen : {"CareerDisplay", "Powers"}) {
        forEachShown(*game.find(screen), [&](Object& object) {
            const Label* label = object.get<Label>();
            // A label without text is passed over: its box may reach the edge, but there are no
            // words in it to cover.
            if (!label || label->text.empty()) return;
            // abs folds the four quadrants onto one, so a single corner serves for all edges. A
            // label centred at x = -300 and 80 wide reaches 300 + 40 = 340, which passes when
            // clear.x is 340 or more.
            const Vec2 reach = glm::abs(object.worldPosition()) + object.rectSize() / 2.0F;
            EXPECT_TRUE(reach.x <= clear.x && reach.y <= clear.y) << pathOf(object);
        });
    }
}

TEST(Display, AFastRunCountsRealSecondsAndKeepsItsSpeedThroughEveryInterruption) {
    GameDriver game{EmptySky::veteran()};
    // This is a plain GameDriver, and the run lasts over a minute. The spawner is switched off
    // before take-off so that no missile from it ends the flight early.
    SpawnerManager::instance->missilespawner->setEnabled(false);
    game.tap("MainMenu/play");
    tapWhenReady(game, "Briefing/proMode");
    game.tap("Briefing/play");
    // Three interruptions, each followed by 25 seconds of flight, make 75 seconds in the run,
    // hence the 01:15 at the end. Adding an entry moves that figure by 25 seconds.
    const std::pair<const char*, const char*> interruptions[] = {
        {"CareerDisplay/pause", "Pause"},
        {"CareerDisplay/tutorial", "Tutorial"},
        {"CareerDisplay/extraFlares", "flaresOffer"}};
    for (const auto& [button, screen] : interruptions) {
        SCOPED_TRACE(screen);
        game.tap(button);
        const float stopped = InGameGUI::instance->timer;
        game.wait(2);
        EXPECT_TRUE(game.isShown(screen));
        // The comparison is exact on purpose: the timer has to stand still during the two seconds,
        // so even one frame counted behind the open screen fails here.
        EXPECT_EQ(InGameGUI::instance->timer, stopped);

        game.back();
        game.wait(25);
        EXPECT_EQ(game.engine().time().scale, 1.5F);
        EXPECT_NEAR(InGameGUI::instance->timer, stopped + 25, 0.1);
    }
    EXPECT_EQ(game.text("CareerDisplay/clock"), "01:15");
    EXPECT_FALSE(game.isShown("CareerDisplay/level") || game.isShown("row0")) << "free play has neither";
}

TEST(Display, SurvivalKeepsTheBestTimeInRealSeconds) {
    EmptySky game{GameMode::survival};
    // Subtracting the timer takes out whatever the start of the run has used up, so the clock
    // lands on 12.5. The half second keeps frame steps away from a whole second. Counting in time
    // scaled by 1.5 would give about 18 instead of 12.
    game.wait(12.5F - InGameGUI::instance->timer);
    EXPECT_EQ(game.text("ModeDisplay/clock"), "00:12");
    EXPECT_EQ(ScoreHandler::instance->bestTime, 12);
}

TEST(Display, TheTimeGoalCountsInTheLanguagesOwnUnitInTheRowsAndThePauseList) {
    using platform::Language;
    const struct {
        Language language;
        const char* row;
        const char* paused;
    } cases[]{
        {Language::english, "12/25\u00A0sec.", "Survive in air for 25\u00A0secs (12\u00A0secs)"},
        {Language::japanese, "12/25秒", "25秒間\u200B生き残る（12秒）"},
        {Language::korean, "12/25초", "25초 동안 공중에서 버티기 (12초)"},
        {Language::chinese, "12/25\u00A0秒", "坚持飞行 25 秒（12 秒）"},
        {Language::russian, "12/25\u00A0сек", "Продержись в\u00A0воздухе 25\u00A0сек\u00A0(12\u00A0сек)"},
    };
    for (const auto& [language, row, paused] : cases) {
        SCOPED_TRACE(platform::languageCode(language));
        GameSetup setup = seasonedPlayer(4);  // 25 seconds and 3 coins
        setup.language = language;
        EmptySky game{setup};
        game.wait(12.2F - InGameGUI::instance->timer);
        EXPECT_EQ(game.text("CareerDisplay/row0/value"), row);
        game.tap("CareerDisplay/pause");
        EXPECT_EQ(game.text("Pause/objective0"), paused);
    }
}

TEST(Display, TheTimeRowCountsWholeSecondsLikeTheClockAndIsFullOnlyOnceItsGoalIsMet) {
    // The moments must ascend, because the loop waits for the difference between `at` and the
    // timer and can only go forward. At 24.6 seconds, rounding would show 25/25 with the goal
    // still open; cutting off the fraction gives 24/25.
    const struct {
        float at;
        const char* clock;
        const char* row;
        bool met;
    } moments[]{
        {0.6F, "00:00", "0/25\u00A0sec.", false},
        {24.6F, "00:24", "24/25\u00A0sec.", false},
        {25.1F, "00:25", "25/25\u00A0sec.", true},
    };
    EmptySky game{seasonedPlayer(4)};  // 25 seconds and 3 coins
    for (const auto& [at, clock, row, met] : moments) {
        SCOPED_TRACE(at);
        game.wait(at - InGameGUI::instance->timer);
        EXPECT_EQ(game.text("CareerDisplay/clock"), clock);
        EXPECT_EQ(game.text("CareerDisplay/row0/value"), row);
        EXPECT_EQ(InGameGUI::instance->ObjCompleted[0], met);
    }
}

TEST(Display, TheObjectiveRowsKeepOneLeftEdgeAndOneWidthWhileOneIsMet) {
    EmptySky game{seasonedPlayer(4)};  // 25 seconds and 3 coins
    meet(runObjectives()[1]);
    for (int frame = 0; frame < 12; ++frame) {
        game.wait(0.03F);
        SCOPED_TRACE(frame);
        // The coins are the second objective and stand in row1, yet their flag is ObjCompleted[4]:
        // that array is not indexed by row. The assertion also makes sure that the rows are
        // compared while one of them really is met.
        ASSERT_TRUE(InGameGUI::instance->ObjCompleted[4]);
        const auto edges = [&](const char* row) {
            const Object& plate = *game.find(std::string("CareerDisplay/") + row);
            // rectSize leaves out the scale, so a plate that grows or shrinks is only noticed
            // after multiplying. With centre 100, size 60 and scale 1.5 the width is 90 and the
            // left edge 100 - 45 = 55. Twelve samples 0.03 seconds apart follow the rows through
            // the first third of a second.
            const float width = plate.rectSize().x * plate.worldTransform().scale;
            return std::pair{plate.worldPosition().x - width / 2, width};
        };
        EXPECT_EQ(edges("row1"), edges("row0"));
    }
}

// Level 98 asks for all four kinds of objective, the longest names among them.
TEST(Display, AnObjectivesNameEndsShortOfItsFigureInEveryLanguage) {
    using platform::Language;
    for (const Language language :
         {Language::english, Language::russian, Language::japanese, Language::korean, Language::chinese}) {
        SCOPED_TRACE(platform::languageCode(language));
        GameSetup setup = seasonedPlayer(98);
        setup.language = language;
        EmptySky game{setup};
        game.wait(0.1F);
        for (int row = 0; row < 4; ++row) {
            const std::string path = "CareerDisplay/row" + std::to_string(row);
            const auto words = [&](const char* part) {
                auto& label = *game.find(path + "/" + part)->get<Label>();
                const Rect area = label.textArea();
                const float x = label.object().worldPosition().x;
                // textArea is relative to the label, so the label's own x is added to make the
                // ends of two different labels comparable.
                return std::pair{x + area.min.x, x + area.max.x};
            };
            // The right end of the name must lie strictly left of the start of the figure; merely
            // touching fails.
            EXPECT_LT(words("name").second, words("value").first) << game.text(path + "/name");
        }
    }
}

TEST(Display, TimeAttackCountsDownAndALateBonusDoesNotReviveIt) {
    EmptySky game{GameMode::timeattack};
    InGameGUI& display = *InGameGUI::instance;
    // The timer is set after the wait, so those three seconds do not eat into it, and a single
    // frame then refreshes the clock. The fractions keep that frame from crossing a whole second:
    // 7.2 still reads 07, padded to two digits.
    for (const auto& [left, shown] : {std::pair{100.4F, "100"}, {99.4F, "99"}, {7.2F, "07"}, {0.3F, "00"}}) {
        game.wait(3);
        display.timeAttackTimer = left;
        game.frame();
        EXPECT_EQ(game.text("ModeDisplay/clock"), shown);
    }
    // About 0.3 seconds are left from the last round, so the plane has to be gone within 0.4. The
    // bonus is awarded only after that; the clock then reads a single 0, and the results must
    // still come.
    ASSERT_TRUE(game.waitUntil([] { return !Plane::instance; }, 0.4F));
    awardMissileCollision();
    game.frame();
    EXPECT_EQ(game.text("ModeDisplay/clock"), "0");
    game.waitFor("Results", 2);
}

TEST(Display, LeavingAMatchTakesASecondTapWhileTheWarningShows) {
    GameDriver game{gambler()};
    openLobby(game, kMultiplayer);
    startMatch(game, kMultiplayer);
    EXPECT_FALSE(game.isShown("ModeDisplay/pause") || game.isShown("Tutorial"));
    // The waits lie on either side of the warning's life. After 3.2 seconds it has gone, so the
    // second tap merely brings it back; after 2.5 seconds it still shows, so the tap below the
    // loop confirms and loses the match.
    for (const float pause : {3.2F, 2.5F}) {
        game.tap("ModeDisplay/exit");
        EXPECT_TRUE(game.isShown("ModeDisplay/quitWarning"));
        game.wait(pause);
    }
    game.tap("ModeDisplay/exit");
    EXPECT_TRUE(game.isShown(kMultiplayer.lostPopup));
}

TEST(ExtraFlares, AreSoldOnceAndOnlyForTheFullPrice) {
    // 99 coins are one short of the price: the first attempt leads to the coin shop, and the
    // single coin added there lets the second go through and leaves 0.
    EmptySky game{veteranWith({}, 99)};
    const int stock = PlayerManager::instance->flaresCount;
    game.tap("CareerDisplay/extraFlares");
    tapWhenReady(game, "flaresOffer/buy");
    tapWhenReady(game, "noCoins/buy");
    game.waitFor("CoinShop");
    ScoreHandler::instance->increaseSpecialPoints(1);
    game.back();
    // Coming back from the shop returns to the offer, which still holds the run. Time may move
    // again only once the purchase is done.
    EXPECT_EQ(game.engine().time().scale, 0);

    tapWhenReady(game, "flaresOffer/buy");
    game.frame();
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(game.text("CareerDisplay/flares"), std::to_string(stock + 5));
    EXPECT_EQ(game.engine().time().scale, 1);

    game.tap("CareerDisplay/extraFlares");
    EXPECT_TRUE(game.isShown("flaresOffer/alreadyUsed"));
    EXPECT_FALSE(game.isShown("flaresOffer/buy"));
}

TEST(ExtraFlares, AFlarePlaneBringsTenToEveryRunAndLeavesNoneToTheNextPlane) {
    EmptySky game{veteranWith([](SaveState& record) { record.flarePlaneSelected = true; }),
                  GameMode::survival};
    // Three flares are tapped away per run, so the second 10 shows a fresh supply where a
    // carried-over stock would read 7. The third run is flown without the flare plane and must not
    // show its ten.
    for (const char* stock : {"10", "10", "9"}) {
        EXPECT_EQ(game.text("ModeDisplay/flares"), stock);
        for (int flare = 0; flare < 3; ++flare) game.tap("ModeDisplay/flares");
        Plane::instance->Explode();
        game.waitFor("Results");
        // Changed between the results and the retry, so that it applies to the coming run. The
        // second 10 needs the flag still set at the first retry.
        savedState().flarePlaneSelected = game.preferences().getInt("NUMBEROFGAMES") < 2;
        tapWhenReady(game, "Results/retry");
        if (game.isShown("ModeBriefing")) tapWhenReady(game, "ModeBriefing/play");
    }
}

TEST(PowerButtons, EachStartsItsPowerOneUseAtATimeTenTimesARun) {
    const std::pair<const char*, bool SaveState::*> powers[] = {
        {"Powers/shield", &SaveState::shieldPlaneSelected},
        {"Powers/booster", &SaveState::boosterPlaneSelected},
        {"Powers/shockwave", &SaveState::shockwavePlaneSelected},
        {"Powers/laser", &SaveState::laserPlaneSelected},
        {"Powers/invisibility", &SaveState::invisiblePlaneSelected}};
    for (const auto& [button, flag] : powers) {
        SCOPED_TRACE(button);
        // The init-capture copies the member pointer into the stored function. It is also
        // portable, since before C++20 a lambda could not capture a structured binding by name.
        EmptySky game{veteranWith([flag = flag](SaveState& record) { record.*flag = true; })};
        // One second after a tap the button must still refuse another; tapWhenReady in the next
        // round waits until it accepts one. The label runs from 10 down to 1, and after the tenth
        // use the button disappears instead of showing 0.
        for (int left = 10; left > 0; --left) {
            ASSERT_EQ(game.text(button), std::to_string(left));
            tapWhenReady(game, button);
            game.wait(1);
            EXPECT_FALSE(game.canTap(button));
        }
        EXPECT_FALSE(game.isShown(button));
    }
}

TEST(PowerButtons, LeavingTheRunEndsThePowerAndTheNextRunHasTheButtonReady) {
    const std::pair<const char*, bool SaveState::*> powers[] = {
        {"Powers/shockwave", &SaveState::shockwavePlaneSelected},
        {"Powers/laser", &SaveState::laserPlaneSelected},
        {"Powers/invisibility", &SaveState::invisiblePlaneSelected}};
    // Gathers the traces a power leaves on the plane: flags, the laser object, a disabled collider
    // and a tinted sprite. Plane::instance is read anew at each call, so the check follows
    // whichever plane is current, and one must exist over the menu too.
    const auto anyPowerOn = [] {
        const Plane& plane = *Plane::instance;
        return plane.isInvulnerable2 || plane.isInvisiblePower || plane.isVipPowerInUse ||
               plane.properties->laserGO->isActive() || !plane.controller->planeColl->isEnabled() ||
               plane.properties->planeSprite->color != kWhite;
    };
    for (const auto& [button, flag] : powers) {
        SCOPED_TRACE(button);
        EmptySky game{veteranWith([flag = flag](SaveState& record) { record.*flag = true; })};
        tapWhenReady(game, button);
        game.wait(1);
        // Shows that the check notices this power at all; without it the two expectations of false
        // below would prove nothing.
        ASSERT_TRUE(anyPowerOn());
        game.tap("CareerDisplay/pause");
        tapWhenReady(game, "Pause/home");
        EXPECT_FALSE(anyPowerOn()) << "over the menu";

        takeOffIntoEmptySky(game);
        EXPECT_FALSE(anyPowerOn()) << "in the next run";
        EXPECT_TRUE(game.canTap(button));
        EXPECT_EQ(game.text(button), "10");
    }
}

TEST(PowerButtons, AWonRunEndsThePowerBeforeTheMenu) {
    constexpr int kThreeCoinsLevel = 2;
    GameSetup setup = seasonedPlayer(kThreeCoinsLevel);
    setup.record = [](SaveState& record) {
        record.showOverlayPopup = false;
        record.invisiblePlaneSelected = true;
    };
    EmptySky game{setup};
    tapWhenReady(game, "Powers/invisibility");
    // Meets the level's goal directly, without flying for coins, so the run is won right after the
    // power was started.
    MissionManager::instance->coinPointsCollected += 3;
    tapWhenReady(game, "CareerDisplay/levelUp");
    tapWhenReady(game, "Results/home");
    game.waitFor("MainMenu");
    ASSERT_TRUE(Plane::instance);
    EXPECT_FALSE(Plane::instance->isInvisiblePower);
    EXPECT_EQ(Plane::instance->properties->planeSprite->color, kWhite);
}

TEST(PowerButtons, ADeathDuringThePowerLeavesTheButtonUsableWithTheNextPlane) {
    EmptySky game{veteranWith([](SaveState& record) { record.boosterPlaneSelected = true; })};
    game.wait(11);
    game.tap("Powers/booster");
    Plane::instance->Explode();
    tapWhenReady(game, "ContinueOffer/revive");
    game.wait(0.1F);
    // The use spent by the lost plane stays spent, 10 - 1 = 9, but its running power must not
    // block the button for the new plane.
    EXPECT_EQ(game.text("Powers/booster"), "9");
    EXPECT_TRUE(game.canTap("Powers/booster"));
    EXPECT_GT(InGameGUI::instance->timer, 11) << "a continue keeps the clock";
}

}  // namespace
}  // namespace skyrend::lab
