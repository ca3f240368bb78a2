/*
 * Stages or flies up to particular moments on the playing field and takes pictures of them. Scenes
 * with a known layout place missiles and pick-ups around the plane by hand, while the chase, the
 * dogfight and the bats let a pilot fly until something worth a picture happens. Moments that pass
 * quickly are taken with the game frozen.
 */
#include <algorithm>

#include "competitions/christmas_in_game_gui.h"
#include "flow/plane.h"
#include "lab/pilot/pilot.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "lab/tour/tour.h"
#include "playfield/follow_icons.h"
#include "playfield/missile_ladders.h"
#include "shop/shop_handler.h"

namespace skyrend::lab {
namespace {

constexpr int kLevel = 30;

void showEveryKind(Tour& tour) {
    GameDriver& game = tour.start(seasonedPlayer(kLevel));
    takeOff(game);
    game.wait(1);
    for (int kind = 0; kind < MissileLadder::kRungs; ++kind) {
        // A row with 1.6 units between neighbours: kind 0 stands at -4, kind 1 at -2.4 and kind 2
        // at -0.8. With no steering power the missiles keep to their row instead of turning after
        // the plane.
        const float x = -4 + 1.6F * static_cast<float>(kind);
        stageMissile(game, kind, {x, -4}, 0).steeringPower = 0;
    }
    for (int kind = 0; kind < kPickUpKinds; ++kind) {
        stagePickUp(game, static_cast<PickUpKind>(kind), {-4.2F + 1.2F * static_cast<float>(kind), 8.5F});
    }
    stageCoin(game, {2, 6.5F});
    // This one keeps its steering, unlike the row above, and starts far out to the side.
    stageMissile(game, 0, {14, 0}, -90);
    game.wait(0.6F);
    tour.shoot("field-kinds");
}

void showCollision(Tour& tour) {
    GameDriver& game = tour.start(seasonedPlayer(kLevel));
    takeOff(game);
    game.wait(1);
    // The two missiles start at mirrored places with mirrored headings, so that their paths cross.
    // The handle turns false once its missile is gone, which marks the moment of the collision.
    const Handle<Missile> missile = stageMissile(game, 1, {-5, -1}, 60);
    stageMissile(game, 2, {5, -1}, -60);
    game.waitUntil([&] { return !missile; });
    game.wait(0.12F);
    tour.freezeAndShoot("field-explosion");
}

void showChase(Tour& tour) {
    GameDriver& game = tour.start(seasonedPlayer(kLevel));
    takeOff(game, GameMode::survival);
    Pilot{game}.fly(14);
    tour.freezeAndShoot("field-chase");
}

/// The first moment of a career run at which a pack of missiles is in view.
void showDogfight(Tour& tour) {
    constexpr int kPack = 3;
    GameSetup setup = seasonedPlayer(60);
    setup.coins = 2'480;
    GameDriver& game = tour.start(setup);
    // The plane is chosen before take-off, so that the run begins with it.
    ShopHandler::instance->SetShopItemToUse(ShopHandler::instance->itemNamed("USA Jet"));
    takeOff(game);
    Pilot pilot{game, {.usesButtons = false}};
    const auto inView = [](const Handle<Sprite>& missile) { return missile && missile->isInView(); };
    // Ends at three missiles in view, at the loss of the plane or at the limit of 60, whichever
    // comes first, so an unlucky flight still yields a picture. The handle is tested before its
    // missile is asked, because an entry may outlive what it points to.
    pilot.flyUntil(
        [&] {
            return std::ranges::count_if(FollowIcons::instance->SpawnedMissile, inView) >= kPack ||
                   !Plane::instance;
        },
        60);
    pilot.fly(0.7F);
    tour.freezeAndShoot("field-dogfight");
}

void showBats(Tour& tour) {
    GameDriver& game = tour.start(seasonedPlayer(kLevel));
    takeOffForChristmas(game);
    // The lost plane is a way out here too, since the score may never pass 400 after a crash.
    Pilot{game}.flyUntil([] { return ChristmasInGameGUI::instance->score > 400 || !Plane::instance; }, 90);
    tour.freezeAndShoot("field-bats");
}

}  // namespace

void tourField(Tour& tour) {
    showEveryKind(tour);
    showCollision(tour);
    showChase(tour);
    showDogfight(tour);
    showBats(tour);
}

}  // namespace skyrend::lab
