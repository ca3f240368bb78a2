/*
 * Plays the upgrade shop and the coin screen as a player would: taps go in through GameDriver, and
 * results are read from labels, the stored preferences and the live Plane and BuyPowerUps
 * instances. Only one game can run at a time, so each test, or each turn of its loop, builds its
 * own. GameSetup fixes level and coins before the first frame, and the sums in the checks follow
 * from them. A tap that cannot be done throws, so it also checks that the button is shown, enabled
 * and uncovered.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "flow/plane.h"
#include "lab/pilot/take_off.h"
#include "shop/buy_power_ups.h"

namespace skyrend::lab {
namespace {

TEST(PowerUpShop, EachLadderIsClimbedToItsTopWithoutAPlaneAndLastsAfterARestart) {
    const struct {
        std::string row, indexKey, boughtKey;
        UpgradeLadder BuyPowerUps::*ladder;
        float Plane::*duration;
    } cases[] = {
        {"shield", "shieldIndex", "ShieldBought", &BuyPowerUps::shield, &Plane::InvulnerabilityBonusTime},
        {"booster", "boosterIndex", "BoosterBought", &BuyPowerUps::booster, &Plane::SpeedIncreaseTimer},
        {"ammo", "ammoIndex", "AmmoBought", &BuyPowerUps::ammo, &Plane::FireDurationTimer}};
    for (const auto& [row, indexKey, boughtKey, member, duration] : cases) {
        SCOPED_TRACE(row);
        GameDriver game{{.level = 99, .coins = 9'000}};
        // A copy, because restart() destroys the engine and the last rung's seconds are still
        // needed after it.
        const UpgradeLadder ladder = (*BuyPowerUps::instance).*member;
        // The purchases must not depend on a live plane; the one checked after the restart gets
        // its duration from the store.
        Plane::instance->object().destroy();
        game.tap("MainMenu/shop");
        for (const int cost : ladder.cost) {
            const int coins = game.coins();
            EXPECT_EQ(game.text(row + "/price"), std::to_string(cost));
            game.tap(row + "/buy");
            EXPECT_EQ(game.coins(), coins - cost);
        }
        EXPECT_FALSE(game.isShown(row + "/buy"));
        EXPECT_TRUE(ladder.filledDots.back()->isShown());
        EXPECT_EQ(game.preferences().getInt(indexKey), 4);
        EXPECT_EQ(game.preferences().getString(boughtKey), "true");

        game.restart();
        EXPECT_EQ((*Plane::instance).*duration, ladder.seconds.back());
        game.tap("MainMenu/shop");
        EXPECT_FALSE(game.canTap(row + "/buy"));
        // text() throws for an object that is not shown, so the price must still be there with its
        // label disabled or empty.
        EXPECT_EQ(game.text(row + "/price"), "");
    }
}

TEST(PowerUpShop, TheExactPriceBuysAStepAndTheNextWaitsForItsLevel) {
    // Level 9 lies between the shield's first two steps, which open at levels 3 and 12, and 75
    // coins pay for the first with nothing left over.
    GameDriver game{{.level = 9, .coins = 75}};
    game.tap("MainMenu/shop");
    EXPECT_EQ(game.text("flares/price"), "Unlocks at Level\u00A010");
    EXPECT_FALSE(game.canTap("flares/buy"));

    game.tap("shield/buy");
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(Plane::instance->InvulnerabilityBonusTime, 6);
    EXPECT_EQ(game.text("shield/buy"), "Locked");
    EXPECT_EQ(game.text("shield/price"), "Unlocks at Level\u00A012");
    // The button is still shown, or reading its text above would have thrown; an obstacle has to
    // keep the tap out.
    EXPECT_FALSE(game.canTap("shield/buy"));
}

TEST(PowerUpShop, ALevelOfTwoFiguresToUnlockAtStaysOnOneLineWithItsWords) {
    for (const platform::Language language : {platform::Language::korean, platform::Language::russian,
                                              platform::Language::japanese, platform::Language::chinese}) {
        SCOPED_TRACE(platform::languageCode(language));
        GameSetup setup{.level = 1};
        setup.language = language;
        GameDriver game{setup};
        game.tap("MainMenu/shop");
        // Flares open at level 10 and the shield at level 3: their notes must take as many lines.
        const float tenth = game.find("flares/price")->get<Label>()->textArea().size().y;
        // The fonts are real even though nothing is drawn, so a number pushed onto a further line
        // shows up as a taller text area.
        const float third = game.find("shield/price")->get<Label>()->textArea().size().y;
        EXPECT_EQ(tenth, third) << game.text("flares/price");
    }
}

TEST(PowerUpShop, FlaresAreCountedApartFromTheFlarePlanesStockAndStopAtNine) {
    GameDriver game{{.level = 10,
                     .coins = 100,
                     .plane = "Drone",
                     .record = [](SaveState& state) { state.flarePlaneSelected = true; },
                     .store = [](platform::Preferences& store) { store.setInt("fcount", 7); }}};
    game.tap("MainMenu/shop");
    game.tap("flares/buy");
    game.tap("flares/buy");
    EXPECT_EQ(game.text("flares/amount"), "9/9");
    EXPECT_EQ(game.coins(), 80);
    // The 80 coins left would pay for eight more at 10 each, so the limit of nine ends the buying
    // (7 stored and 2 bought), not the money.
    EXPECT_FALSE(game.canTap("flares/buy"));
    EXPECT_EQ(game.preferences().getString("FlaresBought"), "true");
}

TEST(PowerUpShop, TheFirstFlareBoughtCanBeDroppedInTheNextRun) {
    // Ten coins pay for exactly one flare, which takes fcount from 0 to 1; dropping it in the run
    // must bring it back to 0.
    GameDriver game{{.level = 10, .coins = 10, .record = seasonedPlayer(1).record}};
    game.tap("MainMenu/shop");
    game.tap("flares/buy");
    game.tap("Hangar/play");
    tapWhenReady(game, "Briefing/play");
    tapWhenReady(game, "CareerDisplay/flares");
    EXPECT_EQ(game.preferences().getInt("fcount"), 0);
}

TEST(PowerUpShop, WithTooFewCoinsThePopupLeadsToTheCoinScreenAndBack) {
    GameDriver game{{.level = 10}};
    game.tap("MainMenu/shop");
    game.tap("flares/buy");
    // The first back closes only the popup: the shop below must still show its amount, and nothing
    // may have been bought.
    game.back();
    EXPECT_FALSE(game.isShown("coinsPopup"));
    EXPECT_EQ(game.text("flares/amount"), "0/9");

    game.tap("flares/buy");
    tapWhenReady(game, "coinsPopup/buy");
    tapWhenReady(game, "CoinShop/video");
    game.wait(6);
    EXPECT_EQ(game.text("CoinShop/coins"), "15");
    game.back();
    EXPECT_TRUE(game.isShown("Hangar/row"));
    game.tap("flares/buy");
    EXPECT_EQ(game.coins(), 5);

    game.back();
    EXPECT_TRUE(game.isShown("MainMenu"));
    EXPECT_TRUE(Plane::instance->isLive());
}

TEST(CoinShop, ReturnsToTheScreenThatOpenedIt) {
    const std::pair<GameMode, std::string> screens[] = {{GameMode::career, "MainMenu"},
                                                        {GameMode::multiplayer, "MultiLobby"},
                                                        {GameMode::tournament, "Tournament"},
                                                        {GameMode::events, "Events"},
                                                        {GameMode::duels, "DuelLobby"}};
    for (const auto& [mode, screen] : screens) {
        SCOPED_TRACE(screen);
        GameDriver game{{.config = {.advertising = false}}};
        chooseMode(game, mode);
        if (mode != GameMode::career) game.tap("MainMenu/play");
        tapWhenReady(game, screen + "/buyCoins");
        // tap() throws on a screen that has only just opened, and canTap() is false there for any
        // button, so the checks wait 30 frames.
        game.wait(0.5F);
        EXPECT_TRUE(game.showsText("No Videos Available"));
        EXPECT_FALSE(game.canTap("CoinShop/video"));
        game.tap("CoinShop/home");
        EXPECT_TRUE(game.isShown(screen));
        EXPECT_FALSE(game.isShown("CoinShop"));
    }
}

}  // namespace
}  // namespace skyrend::lab
