/*
 * Collects the plane-switch pick-up and follows the lent plane through speed, picture and the
 * shop's newShopItemToUse. Each test fixes the pool of planes to draw from, so that the outcome is
 * certain although the game draws. Speed changes at the moment of collecting, but the picture only
 * later in the animation, so the tests let time pass before they look at it.
 */
#include <gtest/gtest.h>

#include "engine/draw/sprite.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "flow/player_manager.h"
#include "lab/pilot/empty_sky.h"
#include "playfield/plane_properties.h"
#include "run/mission_manager.h"
#include "shop/shop_handler.h"
#include "shop/trial_plane.h"

namespace skyrend::lab {
namespace {

/// A run whose plane switch draws from these planes.
struct Lending : EmptySky {
    // The EmptySky base is built first, so the singletons exist by the time the pool is replaced.
    Lending(std::initializer_list<const char*> pool) {
        TrialPlane::instance->trailShopItems.clear();
        for (const char* name : pool) TrialPlane::instance->trailShopItems.push_back(shop().itemNamed(name));
    }

    static ShopHandler& shop() { return *ShopHandler::instance; }
    static float speedOf(const char* name) { return shop().itemNamed(name)->properties().SpeedMultiplier; }
};

const std::string& picture() {
    return PlaneProperties::instance->planeSprite->picture;
}

float speed() {
    return PlaneController::instance->SpeedMultiplier;
}

TEST(PlaneSwitch, LendsAnotherPlaneForTenSeconds) {
    // Glider is the player's own plane and is never lent, which leaves Phantom as the only draw.
    Lending game{"Glider", "Phantom"};
    game.collect(PickUpKind::planeSwitch);
    EXPECT_EQ(speed(), Lending::speedOf("Phantom"));
    EXPECT_EQ(picture(), "planes/glider") << "until the peak of the pop";
    game.wait(5);
    EXPECT_EQ(picture(), "planes/phantom");
    EXPECT_TRUE(Plane::instance->isFiring);
    EXPECT_FLOAT_EQ(Plane::instance->object().scale, PlaneProperties::kScale);

    game.collect(PickUpKind::planeSwitch);
    EXPECT_EQ(MissionManager::instance->powersCollected, 2) << "a second one counts, but adds no time";
    // Five of the ten seconds are gone, so a little under five remain; had the second pick-up
    // started the time anew, about ten would.
    EXPECT_NEAR(game.secondsWhile([] { return picture() != "planes/glider"; }), 4.8, 0.1);
    game.wait(0.3F);
    EXPECT_EQ(speed(), Lending::speedOf("Glider"));
    EXPECT_FALSE(Plane::instance->isFiring);
    EXPECT_TRUE(Plane::instance->switchPlaneGO->isShown());
    EXPECT_FALSE(Lending::shop().newShopItemToUse);
}

TEST(PlaneSwitch, ABoostOutlastsItsStartAndItsEnd) {
    Lending game{"Rocket"};
    const float boost = Plane::instance->Speed;
    game.collect(PickUpKind::booster);
    game.collect(PickUpKind::planeSwitch);
    EXPECT_FLOAT_EQ(speed(), Lending::speedOf("Rocket") + boost);
    // The first boost ends within these 8 seconds while Rocket is still lent. The second starts at
    // 8 and the loan ends at 10, so at 11 the boost must sit on Glider's speed, and by 14 it is
    // gone too.
    game.wait(8);
    EXPECT_FLOAT_EQ(speed(), Lending::speedOf("Rocket"));
    game.collect(PickUpKind::booster);
    game.wait(3);
    EXPECT_FLOAT_EQ(speed(), Lending::speedOf("Glider") + boost);
    game.wait(3);
    EXPECT_FLOAT_EQ(speed(), Lending::speedOf("Glider"));
}

TEST(PlaneSwitch, DoesNothingWithNoOtherPlaneToDraw) {
    Lending game{"Glider"};
    game.collect(PickUpKind::planeSwitch);
    EXPECT_FALSE(Plane::instance->isTempPlanePowerup);
    EXPECT_FALSE(Lending::shop().newShopItemToUse);
}

TEST(PlaneSwitch, LeavesTheNextPlaneAndItsOwnSwitchAlone) {
    Lending game{"Rocket"};
    game.collect(PickUpKind::planeSwitch);
    // The plane is renewed with about 1.9 seconds of the loan left. If the old countdown lived on,
    // it would cut the next switch short, well before the 8 seconds asked for below.
    game.wait(8.1F);
    PlayerManager::instance->renewPlane();
    game.frame();
    EXPECT_EQ(picture(), "planes/glider");
    EXPECT_FALSE(game.isShown("fireworks")) << "the sky is that of the player's own plane";

    game.collect(PickUpKind::planeSwitch);
    EXPECT_GT(game.secondsWhile([] { return Plane::instance->switchPlaneGO->isShown(); }), 8);
    EXPECT_EQ(picture(), "planes/rocket");
    EXPECT_TRUE(Lending::shop().newShopItemToUse && Plane::instance->isTempPlanePowerup);
}

}  // namespace
}  // namespace skyrend::lab
