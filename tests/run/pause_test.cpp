/*
 * Checks the pause screen and the tutorial: what they list and show, where closing them leads, and
 * what happens to time, speed and a borrowed plane. The tests reach a screen by tapping paths, as
 * a player would, and then look at the objects shown, the engine's time scale and the saved
 * preferences. The scale tells the states apart: 0 while paused, 1 in the menu and 1.5 in a fast
 * run. A value that has to come back is read before the change, and an assertion in between shows
 * that it did change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "flow/preference_keys.h"
#include "flow/save_manager.h"
#include "lab/pilot/empty_sky.h"
#include "lab/pilot/endings.h"
#include "lab/pilot/matches.h"
#include "online/duels_pregame.h"
#include "playfield/follow_icons_layout.h"
#include "run/mission_manager.h"
#include "scene/widgets/theme.h"
#include "scene/widgets/widgets.h"
#include "shop/shop_handler.h"
#include "shop/shop_item.h"

namespace skyrend::lab {
namespace {

TEST(Pause, ListsTheObjectivesWithTheirProgress) {
    EmptySky game{seasonedPlayer(9)};
    // The figures are taken from the level, so its goals may be tuned without touching this test.
    // Their number, kinds and order are fixed here: missiles first, coins second.
    const Objectives goals = runObjectives();
    ASSERT_EQ(goals.size(), 2U);
    meet(goals[0]);
    MissionManager::instance->coinPointsCollected = 1;
    game.tap("CareerDisplay/pause");

    const std::string coins = std::to_string(goals[1].goal);
    EXPECT_EQ(game.text("Pause/objective0"), "Destroy " + std::to_string(goals[0].goal) + " Missiles");
    // With a goal of 5 this expects "Collect 5 Coins (1/5 done)". The missiles are met and
    // therefore stand without progress.
    EXPECT_EQ(game.text("Pause/objective1"), "Collect " + coins + " Coins (1/" + coins + " done)");
    EXPECT_FALSE(game.isShown("Pause/objective2"));
}

TEST(Pause, AnObjectiveNotYetMetIsNeutralAndAMetOneGreenInBothLooks) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        GameSetup setup = seasonedPlayer(4);  // 25 seconds and 3 coins
        setup.dark = dark;
        EmptySky game{setup};
        // Only the coins are met, so row 0 must stay neutral and row 1 turn green. This happens
        // before the pause opens, with a moment of flight for the run to take note.
        meet(runObjectives()[1]);
        game.wait(0.1F);
        game.tap("CareerDisplay/pause");
        const auto pick = [dark](const Themed<Color>& role) { return dark ? role.dark : role.light; };
        for (const auto& [row, role] : {std::pair{"0", theme::kText}, {"1", theme::kGoodText}}) {
            SCOPED_TRACE(row);
            const Color ink = game.find(std::string("Pause/objective") + row)->get<Label>()->color.value();
            const Color plate = game.find(std::string("Pause/objectiveRow") + row)->get<Image>()->face.fill;
            EXPECT_EQ(ink, pick(role));
            // Measured against the fill of the row's own plate, on which the words stand. Changing
            // either colour in the theme, in either look, can break this.
            EXPECT_GE(theme::contrast(ink, plate), 4.5F);
        }
    }
}

TEST(Pause, HomeTakesBackALentPlaneAndEndsItsPowers) {
    EmptySky game;
    // Read before the pick-ups, since the lent plane brings its own steering. The assertion below
    // makes sure the loan took effect, or getting the old value back would mean nothing.
    const float ownSteering = Plane::instance->controller->steeringPower;
    game.collect(PickUpKind::planeSwitch);
    game.collect(PickUpKind::shield);
    ASSERT_NE(Plane::instance->controller->steeringPower, ownSteering);
    game.tap("CareerDisplay/pause");
    tapWhenReady(game, "Pause/home");

    EXPECT_TRUE(game.isShown("MainMenu"));
    EXPECT_EQ(game.engine().time().scale, 1);
    EXPECT_EQ(Plane::instance->controller->steeringPower, ownSteering);
    EXPECT_FALSE(Plane::instance->isInvulnerable);
}

TEST(Pause, HomeFromADuelTakesBackThePlaneOnLoan) {
    GameDriver game{gambler()};
    const std::string ownPlane = ShopHandler::instance->shopItemToUse->name();
    openLobby(game, kDuel);
    // Has to happen between opening the lobby, where the choice belongs, and starting the match,
    // which hands out the plane.
    DuelsPregame::instance->planeTypeDuels = DuelsPregame::kRandomSpecial;
    startMatch(game, kDuel);
    ASSERT_NE(game.preferences().getString(keys::kShopItemToUse), ownPlane);
    game.back();
    tapWhenReady(game, "Pause/home");

    // The loan is written into the stored preference for the plane in use, so if it were not
    // undone the player would keep the borrowed plane after the duel.
    EXPECT_EQ(game.preferences().getString(keys::kShopItemToUse), ownPlane);
    EXPECT_FALSE(savedState().isDuelTrial);
}

/// Whether nothing of the pause's own panel shows around the card of the Christmas tips, as a second frame.
bool tipsHideThePanel(const GameDriver& game) {
    const auto& parts = game.find("Pause")->children();
    // Searches the direct children by name through a projection. The result is an iterator to a
    // pointer, hence the double dereference below. Call this only while the tips are open over the
    // pause, as it relies on both cards being there.
    const auto panel = std::ranges::find(parts, "card", [](const auto& child) { return child->name; });
    const std::optional<Rect> beneath = drawnArea(**panel);
    const Rect tips = *drawnArea(*game.find("christmasTips/card"));
    // An empty area means the panel draws nothing, which is fine. Otherwise it may lie wholly
    // under the tips: for upright rectangles, two opposite corners inside are enough to prove
    // that.
    return !beneath || (tips.contains(beneath->min) && tips.contains(beneath->max));
}

TEST(Pause, TeachesTheChristmasRunWithTwoTipsOfItsOwn) {
    GameDriver game{seasonedPlayer(2)};
    takeOffForChristmas(game, "normal");
    // The single tap on next moves from the first tip to the second, whose text is checked below.
    for (const char* button : {"ChristmasDisplay/pause", "Pause/tutorial", "christmasTips/next"}) {
        tapWhenReady(game, button);
    }
    game.wait(0.5F);
    EXPECT_TRUE(tipsHideThePanel(game));
    EXPECT_EQ(game.text("christmasTips/tip"), "Dodge Missiles");
    game.tap("christmasTips/close");
    EXPECT_TRUE(game.canTap("Pause/play"));
    // Closing the tips leads back to the pause and not into the run, so time must still stand.
    EXPECT_EQ(game.engine().time().scale, 0);
}

TEST(Tutorial, IsLeafedThroughPageByPageAndReopensAtTheFirst) {
    GameDriver game{seasonedPlayer(2)};
    game.tap("MainMenu/settings");
    tapWhenReady(game, "Options/tutorial");
    const auto at = [&](const char* path) { return game.find(path)->worldPosition(); };
    Vec2 back{}, count{}, next{};
    for (int page = 1; page < 9; ++page) {
        EXPECT_EQ(game.text("Tutorial/page"), std::to_string(page) + " / 9");
        // Page 8 is the last one with a next button. Its places are kept here to be compared with
        // page 9, where continue takes over that spot.
        if (page == 8) {
            back = at("Tutorial/back");
            count = at("Tutorial/page");
            next = at("Tutorial/next");
        }
        tapWhenReady(game, "Tutorial/next");
    }
    EXPECT_TRUE(game.canTap("Tutorial/continue"));
    EXPECT_FALSE(game.isShown("Tutorial/skip") || game.isShown("Tutorial/next"));
    // The last page keeps the row under the card, with continue in the place of next.
    EXPECT_EQ(game.text("Tutorial/page"), "9 / 9");
    EXPECT_EQ(at("Tutorial/back"), back);
    EXPECT_EQ(at("Tutorial/page"), count);
    EXPECT_EQ(at("Tutorial/continue"), next);
    // Stops at page 2 on purpose. The tutorial is then closed away from its first page, so the "1
    // / 9" after reopening shows a reset and not a page that happened to be kept.
    for (int page = 8; page > 1; --page) {
        game.tap("Tutorial/back");
        EXPECT_EQ(game.text("Tutorial/page"), std::to_string(page) + " / 9");
    }

    game.tap("Tutorial/skip");
    tapWhenReady(game, "Options/tutorial");
    EXPECT_EQ(game.text("Tutorial/page"), "1 / 9");
    EXPECT_FALSE(game.isShown("Tutorial/back"));
}

/// Where the words of a label stand across the screen, as its alignment sets them in its box.
std::pair<float, float> wordsAcross(const GameDriver& game, const Label& label) {
    const float middle = label.object().worldPosition().x;
    const float box = label.object().rectSize().x;
    const float width = ui::wordsWidth(game.engine(), label);
    // With its middle at 100, a box of 80 and words of 30, the words stand at 60 to 90 when
    // aligned left, 110 to 140 when right and 85 to 115 when centred. Using the box itself would
    // hide gaps inside it.
    const float left = label.align == Align::left    ? middle - box / 2
                       : label.align == Align::right ? middle + box / 2 - width
                                                     : middle - width / 2;
    return {left, left + width};
}

TEST(Tutorial, TheFirstHeadingSetsTheJoystickAmongItsWordsWhereTheLanguagePutsIt) {
    struct Heading {
        platform::Language language;
        const char* before;
        const char* after;
    };
    // The widest gap allowed between the joystick and the words beside it.
    constexpr float kBlank = 9;
    // The first entry has to name Heading, because the type of the list is deduced from it; the
    // others then convert to it.
    for (const auto& [language, before, after] : {Heading{platform::Language::english, "USE", "TO TURN"},
                                                  {platform::Language::japanese, "", "で旋回"},
                                                  {platform::Language::korean, "", "선회하기"},
                                                  {platform::Language::chinese, "", "控制转向"},
                                                  {platform::Language::russian, "", "УПРАВЛЕНИЕ"}}) {
        GameSetup setup = seasonedPlayer(2);
        setup.language = language;
        GameDriver game{setup};
        game.tap("MainMenu/settings");
        tapWhenReady(game, "Options/tutorial");
        SCOPED_TRACE(after);
        EXPECT_EQ(game.text("Tutorial/before"), before);
        EXPECT_EQ(game.text("Tutorial/after"), after);

        const Object& joystick = *game.find("Tutorial/controlHeading/icon");
        const float half = joystick.rectSize().x / 2;
        float left = joystick.worldPosition().x - half;
        float right = joystick.worldPosition().x + half;
        // Only English has words ahead of the joystick. Elsewhere the text is empty and the
        // heading starts at the joystick's own left edge.
        if (*before) {
            const auto [from, to] = wordsAcross(game, *game.find("Tutorial/before")->get<Label>());
            EXPECT_LE(left - to, kBlank) << "a gap between the words and the joystick";
            left = from;
        }
        const auto [from, to] = wordsAcross(game, *game.find("Tutorial/after")->get<Label>());
        EXPECT_LE(from - right, kBlank) << "a gap between the joystick and the words";
        right = to;
        // The heading is centred as a whole, from its first word to its last. Words from -100 to
        // -45, a joystick from -40 to 0 and words from 5 to 100 have gaps of 5 and their middle at
        // 0.
        EXPECT_NEAR((left + right) / 2, game.find("Tutorial/card")->worldPosition().x, 2) << "off the middle";
    }
}

TEST(Tutorial, StartsFromTheFirstPageWhenARunOpensItAgain) {
    EmptySky game;
    game.tap("CareerDisplay/tutorial");
    tapWhenReady(game, "Tutorial/next");
    // Skipped on page 2, so a page remembered from this visit would show up as "2 / 9".
    game.tap("Tutorial/skip");
    tapWhenReady(game, "CareerDisplay/tutorial");
    EXPECT_EQ(game.text("Tutorial/page"), "1 / 9");
}

TEST(Tutorial, GivesAFastRunItsSpeedBackButLeavesAPausedOnePaused) {
    EmptySky game{GameMode::survival};
    // A reference, not a copy, so the expectations below read the scale as it is at that moment.
    const float& timeScale = game.engine().time().scale;
    game.tap("ModeDisplay/tutorial");
    EXPECT_EQ(timeScale, 0);
    tapWhenReady(game, "Tutorial/skip");
    EXPECT_EQ(timeScale, 1.5F);

    game.tap("ModeDisplay/pause");
    tapWhenReady(game, "Pause/tutorial");
    tapWhenReady(game, "Tutorial/skip");
    // The tutorial gives back the scale it found, here the pause's 0. Setting the run's speed on
    // closing would start the run behind the pause screen.
    EXPECT_EQ(timeScale, 0);

    tapWhenReady(game, "Pause/tutorial");
    tapWhenReady(game, "Tutorial/home");
    // Home leaves the run altogether: normal speed returns instead of 1.5, and the pause
    // underneath must go too.
    EXPECT_EQ(timeScale, 1);
    EXPECT_FALSE(isPlaying() || game.isShown("Pause"));
}

TEST(Tutorial, ReturnsToWhereItWasOpenedFrom) {
    const auto tapIt = [](const char* button) {
        // Captures the pointer by value, since the returned function outlives this call; the paths
        // are string literals and stay valid.
        return [button](GameDriver& game) { tapWhenReady(game, button); };
    };
    const auto backKey = [](GameDriver& game) { game.back(); };
    // Pairs a way in with a way out. Only the visit that began in the options may end there, with
    // the menu still showing; leaving a run by home ends in the menu as well.
    const struct {
        const char* from;
        std::function<void(GameDriver&)> open, close;
        bool toOptions;
    } cases[] = {{"the menu, closed", tapIt("MainMenu/tutorial"), tapIt("Tutorial/skip"), false},
                 {"the menu, back key", tapIt("MainMenu/tutorial"), backKey, false},
                 {"the options, closed",
                  [](GameDriver& game) {
                      tapWhenReady(game, "MainMenu/settings");
                      tapWhenReady(game, "Options/tutorial");
                  },
                  tapIt("Tutorial/skip"), true},
                 {"a run, left by home",
                  [](GameDriver& game) {
                      takeOff(game);
                      tapWhenReady(game, "CareerDisplay/tutorial");
                  },
                  tapIt("Tutorial/home"), false}};
    for (const auto& [from, open, close, toOptions] : cases) {
        SCOPED_TRACE(from);
        GameDriver game{seasonedPlayer(2)};
        open(game);
        // Asserted so that a visit which never opened the tutorial cannot pass as one that closed
        // it.
        ASSERT_TRUE(game.isShown("Tutorial"));
        close(game);
        EXPECT_FALSE(game.isShown("Tutorial"));
        EXPECT_EQ(game.isShown("Options"), toOptions);
        EXPECT_TRUE(game.isShown("MainMenu"));
    }
}

}  // namespace
}  // namespace skyrend::lab
