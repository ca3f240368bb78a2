/*
 * Takes pictures of the plane in flight: with each shop item that can be flown, with each kind of
 * pick-up, and at the moment of a crash. The scenes share a take-off into an empty sky, so what
 * appears beside the plane is what they stage themselves.
 */
#include <fmt/format.h>

#include "flow/plane.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"
#include "playfield/item_destroyer.h"
#include "shop/shop_handler.h"

namespace skyrend::lab {
namespace {

constexpr Vec2 kUpAndRight{90, -100};

GameDriver& startFlying(Tour& tour) {
    GameDriver& game = tour.start(seasonedPlayer(kFreePlayLevel));
    takeOffIntoEmptySky(game);
    return game;
}

/// Each in its own sky, with its rotors, engines and guns.
void showEveryPlane(Tour& tour) {
    GameDriver& game = startFlying(tour);
    ShopHandler& shop = *ShopHandler::instance;
    for (const Handle<ShopItem>& plane : shop.allItems) {
        // The plane is swapped in mid-flight within one game. Clearing the items and waiting gives
        // each picture a sky without leftovers; plane 3 is saved as "flight-plane-03".
        shop.SetShopItemToUse(plane);
        ItemDestroyer::instance->ClearAllItems();
        game.wait(0.8F);
        tour.shoot(fmt::format("flight-plane-{:02}", plane->properties().planeId));
    }
}

void showEveryPower(Tour& tour) {
    // Indexed by the value of PickUpKind, so the order must follow that enumeration. More than
    // eight kinds would leave null names at the end, and fewer would not compile.
    constexpr std::array<const char*, kPickUpKinds> kNames{"shield",  "shock-wave",   "guns",  "flares",
                                                           "booster", "invisibility", "laser", "switch"};
    for (int kind = 0; kind < kPickUpKinds; ++kind) {
        // A new game for each kind, so that the effect of one power cannot show in the picture of
        // the next.
        GameDriver& game = startFlying(tour);
        game.wait(1);
        game.press(kUpAndRight);
        stagePickUp(game, static_cast<PickUpKind>(kind));
        stageMissile(game, 1, {-3, -3}, 30);
        game.wait(0.5F);
        tour.shoot(fmt::format("flight-{}", kNames.at(kind)));
    }
}

void showCrash(Tour& tour) {
    GameDriver& game = startFlying(tour);
    stageMissile(game, 2, {0, 9}, 180);
    // The plane's instance turning null is the sign that the missile has hit.
    game.waitUntil([] { return !Plane::instance; });
    game.wait(0.15F);
    tour.freezeAndShoot("flight-crash");
}

}  // namespace

void tourFlight(Tour& tour) {
    showEveryPlane(tour);
    showEveryPower(tour);
    showCrash(tour);
}

}  // namespace skyrend::lab
