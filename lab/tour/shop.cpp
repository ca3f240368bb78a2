/*
 * Walks the hangar, the coin shop and the limited offers, taking pictures along the way. Purses
 * are chosen so that purchases succeed up to a point and then fail. The offers are reached by
 * watching videos and by setting the clock.
 */
#include "lab/tour/tour.h"

namespace skyrend::lab {
namespace {

constexpr float kVideoSeconds = 6;

void walkPlanes(Tour& tour) {
    GameDriver& game = tour.start({.coins = 20});
    game.tap("MainMenu/shop");
    tour.shoot("hangar-first");
    game.tap("specialTab");
    tour.shoot("hangar-special");
    // Pages on until the next button stops responding, so the last plane is found without a count.
    while (game.canTap("specialPlanes/next")) {
        game.tap("specialPlanes/next");
        if (game.text("specialPlanes/name") == "Red Hawk") tour.shoot("hangar-special-flares");
    }
    tour.shoot("hangar-special-last");
}

void walkUpgrades(Tour& tour) {
    GameDriver& game = tour.start({.level = 60, .coins = 2'500});
    game.tap("MainMenu/shop");
    game.wait(0.1F);
    for (int plane = 0; plane < 13; ++plane) game.tap("planes/next");
    for (int step = 0; step < 5; ++step) game.tap("shield/buy");
    // The booster is bought twice here. By the third attempt below, the 2500 coins no longer cover
    // the price, which opens the popup that leads to the coin shop.
    for (const char* ware : {"flares/buy", "booster/buy", "booster/buy", "ammo/buy"}) game.tap(ware);
    tour.shoot("hangar-upgraded");
    game.tap("booster/buy");
    tour.shoot("hangar-no-coins");
    game.tap("coinsPopup/buy");
    tour.shoot("coin-shop");
}

}  // namespace

void tourHangar(Tour& tour) {
    walkPlanes(tour);
    walkUpgrades(tour);
}

void tourOffers(Tour& tour) {
    GameDriver& game = tour.start({.record = [](SaveState& state) { state.USJetTrialOver = false; }});
    game.wait(2);
    tour.shoot("offers-menu");
    game.tap("happyHours");
    tour.shoot("happy-hours");
    game.tap("happyHoursPanel/video");
    game.wait(kVideoSeconds);
    tour.shoot("happy-hours-running");
    game.tap("happyHoursPanel/close");
    tour.shoot("offers-menu-happy-hours");

    game.tap("jetOffer");
    tour.shoot("jet-offer");
    game.tap("jetPanel/video");
    game.wait(kVideoSeconds);
    tour.shoot("jet-offer-watched");

    constexpr double kFestivalDay = 1'541'678'400;
    // The clock is set to a fixed moment, not moved on by an amount, and the restart lets the game
    // start up on that day.
    game.clock().now = kFestivalDay;
    game.restart();
    tour.shoot("festival-offer");
}

}  // namespace skyrend::lab
