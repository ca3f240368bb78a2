/*
 * Flies a plane through staged missiles, pick-ups and weapons in a sky without other traffic, and
 * reads the outcome from the shared instances of the plane, player and score. An empty plane
 * instance means that the plane was lost. Durations are measured by running the game for as long
 * as a condition holds, so a condition must be true when its measurement begins.
 */
#include "flow/plane.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/plane_controller.h"
#include "flow/player_manager.h"
#include "flow/preference_keys.h"
#include "flow/score_handler.h"
#include "lab/pilot/empty_sky.h"
#include "playfield/plane_properties.h"

namespace skyrend::lab {
namespace {

TEST(Plane, ManyMissilesAtOnceEndTheRunOnce) {
    EmptySky game;
    game.wait(11);
    for (const float x : {-0.3F, 0.3F}) stageMissile(game, 0, {x, 0.2F}, 0);
    ASSERT_TRUE(game.waitUntil([] { return !Plane::instance; }, 0.1F));
    // The wait for the run's end must start once, with the first hit; a second hit must neither
    // prolong it nor count as another death.
    EXPECT_NEAR(game.secondsWhile(isPlaying), 1, 0.05);
    game.wait(1);
    EXPECT_TRUE(game.isShown("ContinueOffer"));
    EXPECT_EQ(GameManager::instance->planeDeaths, 1);
    EXPECT_EQ(game.engine().camera().shake, Vec2{});
}

TEST(Plane, TheFrontShieldScoresWhatComesHeadOnButLeavesTheTailOpen) {
    EmptySky game{EmptySky::veteran("Batwing")};
    // This missile comes from ahead, turned to face the plane. The later one starts just behind
    // the tail and flies the same way as the plane.
    stageMissile(game, 1, {0, 5}, 180);
    game.wait(1);
    ASSERT_TRUE(Plane::instance);
    EXPECT_EQ(ScoreHandler::instance->score, 10);

    stageMissile(game, 5, {0, -0.5F}, 0);
    EXPECT_TRUE(game.waitUntil([] { return !Plane::instance; }, 1));
}

TEST(PlanePowers, EachLastsItsTimeAndMostStartAfreshWhenTakenAgain) {
    // Each power has its own probe for being on, and the time it should still last after being
    // taken a second time.
    const struct {
        PickUpKind kind;
        bool (*isOn)();
        float secondsAfterTakingItAgain;
    } powers[] = {
        {PickUpKind::shield, [] { return Plane::instance->isInvulnerable; }, 7},
        {PickUpKind::booster, [] { return PlaneController::instance->SpeedMultiplier > 8; }, 8},
        {PickUpKind::guns, [] { return Plane::instance->isFiring; }, 9},
        {PickUpKind::shockWave, [] { return Plane::instance->biginvulnerabilityCircle->isShown(); }, 5},
        {PickUpKind::laser, [] { return PlaneProperties::instance->laserGO->isShown(); }, 3},
    };
    GameSetup setup = EmptySky::veteran();
    // The new function replaces the one it builds on, so it keeps a copy of that one and calls it
    // first. The values set afterwards then win over the seasoned player's.
    setup.store = [seasoned = setup.store](platform::Preferences& store) {
        seasoned(store);
        store.setInt(keys::kShieldSeconds, 7);
        store.setInt(keys::kBoosterSeconds, 8);
        store.setInt(keys::kGunSeconds, 9);
    };
    EmptySky game{setup};
    const float speed = PlaneController::instance->SpeedMultiplier;
    for (const auto& [kind, isOn, seconds] : powers) {
        SCOPED_TRACE(static_cast<int>(kind));
        game.collect(kind);
        // Two seconds of the first pick-up are used before the second. A shield of 7 seconds that
        // merely ran on would be measured as 5.
        game.wait(2);
        game.collect(kind);
        EXPECT_NEAR(game.secondsWhile(isOn), seconds, 0.1);
    }
    EXPECT_FLOAT_EQ(PlaneController::instance->SpeedMultiplier, speed) << "boosts do not stack";
}

TEST(PlanePowers, NothingFindsOrTouchesAnInvisiblePlane) {
    EmptySky game;
    game.collect(PickUpKind::invisibility);
    const Handle<Missile> headOn = stageMissile(game, 0, {0, 4}, 180);
    const Handle<Missile> passing = stageMissile(game, 0, {4, 0}, 0);
    const Handle<Object> coin = stageCoin(game, {0, 2});
    EXPECT_NEAR(game.secondsWhile([] { return Plane::instance->isInvisiblePower; }), 7.5, 0.1);
    // Handles that still hold show that the missile flew through the plane and that the coin was
    // not collected.
    EXPECT_TRUE(headOn && coin);
    // A missile that had found the plane would have turned towards it from its straight course.
    EXPECT_EQ(passing->object().rotation, 0);

    // The counterpart: once the power is over, a missile on the same course does hit.
    stageMissile(game, 0, {0, 2}, 180);
    EXPECT_TRUE(game.waitUntil([] { return !Plane::instance; }, 1));
}

TEST(PlanePowers, AMissileAtTheShockWaveInItsLastMomentsDoesNoHarm) {
    for (int framesLeft = 1; framesLeft <= 4; ++framesLeft) {
        EmptySky game;
        Plane::instance->DestroyMissilesInRadiusOfPlane();
        // Sweeps the start over the last frames of the power: with 1 the full time has passed,
        // with 4 it is three frames short. The missile then has a tenth of a second to do harm.
        game.wait(Plane::kBasePowerSeconds - static_cast<float>(framesLeft - 1) * GameDriver::kFrameSeconds);
        stageMissile(game, 0, {2, 0}, 90);
        game.wait(0.1F);
        EXPECT_TRUE(Plane::instance) << framesLeft;
    }
}

TEST(Weapons, FlaresComeOutOfTheStoredStockAndTheButtonGoesWithTheLast) {
    GameSetup setup = EmptySky::veteran();
    setup.store = [seasoned = setup.store](platform::Preferences& store) {
        seasoned(store);
        store.setInt(keys::kFlareCount, 2);
    };
    EmptySky game{setup};
    const PlayerManager& player = *PlayerManager::instance;

    game.collect(PickUpKind::flares);
    EXPECT_EQ(player.FlareContainer.size(), 1);
    EXPECT_EQ(player.flaresCount, 2) << "a pick-up pays for its own flare";
    // Lets the flare from the pick-up burn out, so that only flares from the stock are left to
    // account for.
    game.wait(5.1F);

    for (const int left : {1, 0}) {
        game.tap("CareerDisplay/flares");
        EXPECT_EQ(player.flareCountText->text, std::to_string(left));
        // The stored count must follow each tap at once, and not only at the end of the run.
        EXPECT_EQ(game.preferences().getInt(keys::kFlareCount), left);
    }
    // With the stock at zero the button still stays for about five seconds, until the last flare
    // is gone.
    EXPECT_NEAR(game.secondsWhile([&] { return player.FlareButtonGO->isShown(); }), 5, 0.2);
    game.wait(0.2F);
    EXPECT_TRUE(player.FlareContainer.empty());
}

TEST(Weapons, APlaneWithAutomaticFlaresDropsAFreeOneEveryFiveSeconds) {
    EmptySky game{EmptySky::veteran("Red Hawk")};
    const PlayerManager& player = *PlayerManager::instance;
    const int stock = player.flaresCount;
    ASSERT_TRUE(game.waitUntil([&] { return !player.FlareContainer.empty(); }, 5));
    const Handle<Object> first = player.FlareContainer.back();
    // The condition also holds while the container is empty, so the time runs from one flare to
    // the next even if the first vanishes in between.
    EXPECT_NEAR(game.secondsWhile(
                    [&] { return player.FlareContainer.empty() || player.FlareContainer.back() == first; }),
                5, 0.1);
    EXPECT_EQ(player.flaresCount, stock);
}

TEST(Weapons, GunsFireAtTheirRateAheadOrInPairsAstern) {
    const struct {
        const char* plane;
        float ahead;
        std::size_t bullets;
    } cases[] = {{"Phantom", 1, 4}, {"Drone II", -1, 8}};
    for (const auto& [plane, ahead, bullets] : cases) {
        EmptySky game{EmptySky::veteran(plane)};
        PlayerManager& player = *PlayerManager::instance;
        PlaneController::instance->fireRate = 0.5F;
        game.wait(0.2F);
        // Clears what was fired before the count starts. At half a second a shot, the 2.1 seconds
        // that follow hold four shots: 4 single bullets, or 8 in pairs.
        player.destroyBullets();
        game.wait(2.1F);
        ASSERT_EQ(player.bulletsContainer.size(), bullets) << plane;
        const Vec2 away = player.bulletsContainer.front()->position - Plane::instance->object().position;
        // The sign turns the direction astern into a positive distance: 12 behind becomes -12
        // times -1.
        EXPECT_GT(away.y * ahead, 10) << plane;
    }
}

}  // namespace
}  // namespace skyrend::lab
