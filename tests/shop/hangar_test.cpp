/*
 * Plays the hangar as a player would: dragging along the row, turning the pages of special planes,
 * reading names and stats, and leaving for a flight. The screen's choice reaches the flight
 * through ShopHandler, so most tests pick a plane on screen and then compare the shop's item, the
 * saved state or the flight's own objects with it.
 */
#include <gtest/gtest.h>

#include <map>

#include "flow/mode_selector.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "flow/player_manager.h"
#include "flow/save_manager.h"
#include "lab/pilot/take_off.h"
#include "shop/shop_handler.h"
#include "shop/stat_panel.h"

namespace skyrend::lab {
namespace {

// The height at which drags touch the row; both ends of a drag use it, so the finger moves level.
constexpr float kRowY = 90;

void openHangar(GameDriver& game) {
    tapWhenReady(game, "MainMenu/shop");
    game.wait(0.1F);
}

// Expects the hangar to be open and a mode that is unlocked, since a locked one leads to the menu
// and never to the briefing.
void flyFromHangar(GameDriver& game) {
    game.tap("Hangar/play");
    tapWhenReady(game, "Briefing/play");
    game.wait(0.3F);
}

TEST(Hangar, ASlowDragEndsOnTheNearestPlaneAndAFlingCoastsUntilTheRowEnds) {
    GameDriver game;
    openHangar(game);
    EXPECT_FALSE(game.isShown("planes/previous"));
    // The finger covers 140 units in 2 seconds, slowly enough for the row to settle one plane on.
    game.drag({80, kRowY}, {-60, kRowY}, 2);
    game.wait(1);
    EXPECT_EQ(game.text("planes/name"), "Bell X");
    EXPECT_TRUE(game.isShown("planes/previous"));

    // Here 200 units take a tenth of a second, and the row keeps moving after the finger has left.
    game.drag({100, kRowY}, {-100, kRowY}, 0.1F);
    game.wait(3);
    EXPECT_GT(ShopHandler::instance->selectedItem->unlocksAtLevel, 5) << "further than the finger went";

    // The fling back is faster still and would carry past the first plane, so the row has to stop
    // with the Glider centred.
    game.drag({-120, kRowY}, {120, kRowY}, 0.05F);
    game.wait(3);
    EXPECT_EQ(game.text("planes/name"), "Glider");
    EXPECT_NEAR(game.find("row/plane")->worldPosition().x, 0, 0.1);
}

TEST(Hangar, APlaneIsNamedAsThePlayersLanguageNamesIt) {
    GameDriver game{{.language = platform::Language::chinese}};
    openHangar(game);
    EXPECT_EQ(game.text("planes/name"), "滑翔机");
    game.drag({80, kRowY}, {-60, kRowY}, 2);
    game.wait(1);
    EXPECT_EQ(game.text("planes/name"), "贝尔 X");
    EXPECT_EQ(ShopHandler::instance->selectedItem->name(), "Bell X") << "the catalogue keeps its own name";
}

TEST(Hangar, StatsAreWholePercentagesOverTheBasePlane) {
    GameDriver game;
    openHangar(game);
    EXPECT_EQ(game.text("stats/speed"), "+0%");
    EXPECT_FALSE(game.isShown("stats/speed/icon"));

    // The panel gets its figures directly, so the percentages depend on the base plane alone and
    // not on another plane of the catalogue.
    game.find("stats")->get<StatPanel>()->show(
        {.SpeedMultiplier = 5, .steeringPower = 176, .fireRate = 0.05F});
    EXPECT_EQ(game.text("stats/speed"), "-7%");
    EXPECT_EQ(game.text("stats/steering"), "+10%");
    EXPECT_EQ(game.text("stats/guns"), "+23%");
    EXPECT_TRUE(game.isShown("stats/speed/icon"));
}

TEST(Hangar, EveryPlaneOfTheRowCanBeFlownBeforeItsLevel) {
    GameDriver game{seasonedPlayer(3)};
    openHangar(game);
    // Each pass begins in the hangar with the row on `item`. The briefing's shop button leads back
    // there, and the arrow then moves on by one, except at the last plane, where no arrow is left.
    for (const Handle<ShopItem>& item : ShopHandler::instance->shopItems) {
        game.tap("Hangar/play");
        tapWhenReady(game, "Briefing/shop");
        game.wait(0.1F);
        EXPECT_EQ(game.preferences().getString("SHOPITEMTOUSE"), item->name());
        EXPECT_EQ(PlaneController::instance->steeringPower, item->properties().steeringPower);
        if (item != ShopHandler::instance->shopItems.back()) game.tap("planes/next");
    }
    EXPECT_FALSE(game.isShown("planes/next"));
}

TEST(Hangar, EachSpecialPlaneFliesWithThePowerThatItsPageNames) {
    const std::map<std::string, std::string> buttons{{"Start With 10 Shields", "shield"},
                                                     {"Start With 10 Boosters", "booster"},
                                                     {"Start With 10 Shockwaves", "shockwave"},
                                                     {"Start With 10 Invisibility Power", "invisibility"},
                                                     {"Start With 10 Laser", "laser"}};
    for (int page = 0; page < 13; ++page) {
        // A new game for every page keeps the power of one special plane from reaching the next.
        GameDriver game{seasonedPlayer(3)};
        openHangar(game);
        game.tap("specialTab");
        for (int turn = 0; turn < page; ++turn) game.tap("specialPlanes/next");
        game.wait(1.5F);  // nothing undoes the choice meanwhile
        // Both texts are read now because the hangar is gone once the flight begins.
        const std::string name = game.text("specialPlanes/name");
        const std::string speciality = game.text("speciality");
        SCOPED_TRACE(name);

        flyFromHangar(game);
        EXPECT_EQ(ShopHandler::instance->shopItemToUse->name(), name);
        // Each check compares two truths, so a plane fails both when it lacks the power its page
        // names and when it flies with one that the page leaves out. On the shield page, for
        // example, the other four buttons must not answer.
        for (const auto& [words, button] : buttons)
            EXPECT_EQ(game.canTap("Powers/" + button), words == speciality);
        EXPECT_EQ(PlayerManager::instance->flaresCount == 10, speciality == "Start With 10 Flares");
        EXPECT_EQ(Plane::instance->isFiring, speciality.starts_with("Continuous"));
        EXPECT_EQ(PlaneController::instance->isAutoFlares, speciality.ends_with("Auto Flares"));
    }
}

TEST(Hangar, APlaneOfTheRowTakesTheSpecialPowerAway) {
    GameDriver game{seasonedPlayer(3)};
    openHangar(game);
    game.tap("specialTab");
    game.tap("Hangar/play");
    tapWhenReady(game, "Briefing/shop");
    // Passing through the special tab first makes the switch to the row a real one, whichever tab
    // the hangar reopened on.
    game.tap("specialTab");
    game.tap("planesTab");
    flyFromHangar(game);
    EXPECT_EQ(ShopHandler::instance->shopItemToUse->name(), "Glider");
    EXPECT_FALSE(savedState().shieldPlaneSelected);
    EXPECT_FALSE(game.isShown("Powers/shield"));
}

TEST(Hangar, ALockedModeLeadsBackToTheMenuWithThePlaneChosen) {
    GameDriver game;
    // A new player has not reached level 4, which survival asks for, so Play closes the hangar and
    // explains itself on the menu. The plane is still taken over.
    chooseMode(game, GameMode::survival);
    openHangar(game);
    game.tap("planes/next");
    game.tap("Hangar/play");
    EXPECT_FALSE(game.isShown("Hangar"));
    EXPECT_TRUE(game.showsText("REACH LEVEL 4"));
    EXPECT_EQ(ShopHandler::instance->shopItemToUse->name(), "Bell X");
}

TEST(Hangar, PlayAfterAChristmasRunOpensTheOrdinaryBriefing) {
    GameDriver game;
    openHangar(game);
    // Setting the flag by hand stands for a Christmas run that left it on.
    ModeSelector::instance->xmas = true;
    game.tap("Hangar/play");
    EXPECT_TRUE(game.isShown("Briefing"));
}

}  // namespace
}  // namespace skyrend::lab
