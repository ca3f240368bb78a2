/*
 * Plays short staged scenes on the real playfield and checks their effect on score, mission
 * counters, icons, timer and spawners. A table of feats drives two tests, one in the career and
 * one in time attack, so both modes are held to the same points. The remaining tests mostly guard
 * state that outlives a run, such as a pending spawn, a changed interval or the clouds' link to a
 * plane that is gone. EmptySky keeps the field clear for staging, while tests about the spawners
 * take off in an ordinary GameDriver.
 */
#include <gtest/gtest.h>

#include "competitions/christmas_in_game_gui.h"
#include "flow/camera_follow.h"
#include "flow/mode_selector.h"
#include "flow/plane.h"
#include "flow/player_manager.h"
#include "flow/preference_keys.h"
#include "flow/score_handler.h"
#include "lab/pilot/empty_sky.h"
#include "lab/pilot/pilot.h"
#include "lab/pilot/staging.h"
#include "lab/pilot/take_off.h"
#include "playfield/follow_icons.h"
#include "playfield/spawner_manager.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"

namespace skyrend::lab {
namespace {

// One event with what it must earn. The points hold in both modes, bonusSeconds matters to the
// time attack test and the four counts to the career test.
struct Feat {
    const char* name;
    void (*arrange)(GameDriver&);
    int points;
    float bonusSeconds;
    // Same order as MissionManager::counters() after its leading seconds: powers used, missiles
    // lost to flares, missiles destroyed, coins.
    std::array<int, 4> powersFlareKillsKillsCoins;
};

// Where a single missile dies, the points follow the index passed to stageMissile: 10 for 1, then
// 5 more per step up to 30 for 5. A collision counts two kills but pays 6 seconds, not twice 5.
const Feat kFeats[] = {
    {"two missiles collide",
     [](GameDriver& game) {
         stageMissile(game, 0, {-1, -8}, 90);
         stageMissile(game, 5, {1, -8}, -90);
     },
     40,
     6,
     {0, 0, 2, 0}},
    {"a flare catches one",
     [](GameDriver& game) {
         // The flare lies on the missile's way up from -8. Its catch counts both as a flare kill
         // and as a kill, hence {0, 1, 1, 0}.
         stage(game, PlayerManager::instance->FlaresCollider, {0, -6});
         stageMissile(game, 1, {0, -8}, 0);
     },
     10,
     5,
     {0, 1, 1, 0}},
    {"a bullet hits one",
     [](GameDriver& game) {
         stage(game, PlayerManager::instance->bullets, {});
         stageMissile(game, 3, {0, 7}, 180);
     },
     20,
     5,
     {0, 0, 1, 0}},
    {"a shield is picked up and hit",
     [](GameDriver& game) {
         // The shield lies much nearer than the missile, so it is picked up before the hit. It
         // counts as one power, and the missile it stops as one kill.
         stagePickUp(game, PickUpKind::shield, {0, 1});
         stageMissile(game, 5, {0, 7}, 180);
     },
     30,
     5,
     {1, 0, 1, 0}},
    {"a shock wave is picked up and stops one",
     [](GameDriver& game) {
         stagePickUp(game, PickUpKind::shockWave);
         stageMissile(game, 2, {0, 7}, 180);
     },
     15,
     5,
     {1, 0, 1, 0}},
    {"a laser is picked up and cuts one",
     [](GameDriver& game) {
         stagePickUp(game, PickUpKind::laser);
         stageMissile(game, 4, {0, 7}, 180);
     },
     25,
     5,
     {1, 0, 1, 0}},
    {"a coin is collected",
     [](GameDriver& game) {
         stageCoin(game, {0, 2});
     },
     10,
     5,
     {0, 0, 0, 1}},
};

TEST(Field, FeatsScoreAndCountInTheCareer) {
    for (const Feat& feat : kFeats) {
        SCOPED_TRACE(feat.name);
        EmptySky game;
        feat.arrange(game);
        game.wait(1);
        const auto [seconds, powers, flareKills, kills, coins] = MissionManager::instance->counters();
        EXPECT_EQ((std::array{powers, flareKills, kills, coins}), feat.powersFlareKillsKillsCoins);
        EXPECT_EQ(ScoreHandler::instance->score, feat.points);
        EXPECT_EQ(game.coins(), coins);
        // Collecting a coin brings out the next one, so one coin icon remains after the coin feat
        // and none after the others.
        EXPECT_EQ(FollowIcons::instance->SpawnedPoint.size(), coins) << "only a coin has a successor";
        EXPECT_TRUE(FollowIcons::instance->SpawnedMissile.empty());
        EXPECT_TRUE(Plane::instance);
    }
}

TEST(Field, FeatsBuyTimeInTimeAttack) {
    for (const Feat& feat : kFeats) {
        SCOPED_TRACE(feat.name);
        EmptySky game{GameMode::timeattack};
        const float before = InGameGUI::instance->timer;
        feat.arrange(game);
        game.wait(1);
        // The second spent waiting comes off the timer: a collision leaves it at before - 1 + 6,
        // five seconds up. The tolerance absorbs the length of a frame.
        EXPECT_NEAR(InGameGUI::instance->timer, before - 1 + feat.bonusSeconds, 0.05);
        EXPECT_EQ(ScoreHandler::instance->score, feat.points);
        // Holds for the coin feat as well: its points reach the score but not the career's
        // counter.
        EXPECT_EQ(MissionManager::instance->coinPointsCollected, 0);
    }
}

TEST(Field, ABulletNeverSlipsThroughAMissile) {
    EmptySky game{GameMode::survival};
    // Each round starts the missile 0.03 further away, from 4 to 4.69, so the two meet at a
    // different point between frames. A test of positions at frame ends alone could miss some of
    // these meetings.
    for (int phase = 0; phase < 24; ++phase) {
        const bool broadside = phase % 2 == 0;
        // Well to the side, to keep the plane out of the duel.
        const Vec2 lane{30, 0};
        const Handle<Missile> missile = stageMissile(
            game, 5, lane + Vec2{0, 4 + 0.03F * static_cast<float>(phase)}, broadside ? 90 : 180);
        // Without steering the missile stays in the bullet's lane. Broadside ones also stand
        // still, while the others fly at the bullet, which makes the step per frame larger.
        missile->steeringPower = 0;
        if (broadside) missile->SpeedMultiplier = 0;
        Object& bullet = stage(game, PlayerManager::instance->bullets, lane);
        ASSERT_TRUE(game.waitUntil([&] { return !missile; }, 1)) << phase;
        // A bullet left over could strike the missile of the next round.
        bullet.destroy();
    }
}

TEST(Field, ABurntOutMissileIsHarmlessAndLeavesNothingBehind) {
    EmptySky game;
    // Lets the first frame add its own objects before they are counted.
    game.frame();
    const std::size_t objects = game.engine().world().children().size();
    const Handle<Missile> missile = stageMissile(game, 0, {0, 3}, 180);
    missile->Suicide();
    // The burnt-out missile lingers for about a second and a half: still there at 1.4, gone by
    // 1.6. It was heading for the plane, which must survive.
    game.wait(1.4F);
    EXPECT_TRUE(missile);
    game.wait(0.2F);
    EXPECT_FALSE(missile);
    EXPECT_TRUE(Plane::instance);
    EXPECT_EQ(ScoreHandler::instance->score, 0);
    // An equal count shows that nothing the missile brought along, such as an effect, stays in the
    // world.
    EXPECT_EQ(game.engine().world().children().size(), objects);
}

TEST(Field, AnIconPointsAtAMissileUntilItComesIntoView) {
    EmptySky game;
    const Missile& missile = stageMissile(game, 0, {0, 14}, 180);
    const Sprite& icon = *FollowIcons::instance->missileIcon.front();
    game.frame();
    ASSERT_TRUE(icon.isLive());
    // The missile is straight above, so its icon sits at the top edge, 35 pixels in, and points up
    // with a rotation near 0.
    EXPECT_NEAR(game.engine().interfaceToScreen(icon.object().position).y, 960 - 35, 0.5);
    EXPECT_NEAR(icon.object().rotation, 0, 1);
    const Object& clock = *game.find("CareerDisplay/clockPlate");
    // Compares the icon's lower edge with the clock plate's upper edge.
    EXPECT_GE(icon.object().position.y - FollowIcons::kIconSize / 2,
              clock.worldPosition().y + clock.size.y / 2)
        << "the icon covers the clock";
    game.waitUntil([&] { return missile.sprite->isInView(); });
    EXPECT_FALSE(icon.isLive());
}

TEST(Field, TheLadderFollowsALevelReachedWhileTheGameRuns) {
    GameDriver game{seasonedPlayer(1)};
    // The level changes after the game was built, so an interval chosen at start-up would be out
    // of date at take-off.
    game.preferences().setInt(keys::kPlayerLevel, 26);
    takeOff(game);
    ASSERT_TRUE(game.waitUntil([] { return !FollowIcons::instance->SpawnedMissile.empty(); }));
    EXPECT_EQ(SpawnerManager::instance->missilespawner->secondsToSpawn, 6);
}

TEST(Field, NothingThatWasOnItsWayAppearsAfterTheRunIsLeft) {
    GameDriver game{seasonedPlayer(2)};
    takeOff(game);
    SpawnerManager::instance->missilespawner->CallSpawnItem(1);
    game.tap("CareerDisplay/pause");
    tapWhenReady(game, "Pause/home");
    // Leaves time for the spawn called before the pause to show itself if leaving the run did not
    // cancel it.
    game.wait(2);
    EXPECT_TRUE(FollowIcons::instance->SpawnedMissile.empty());
}

TEST(Field, AChristmasRunLeavesTheUsualWaitForPickUpsToTheRunsAfterIt) {
    const auto pickUpOnField = [] { return !FollowIcons::instance->SpawnedBonus.empty(); };
    // Two moments for the next run, five seconds apart, so that one of them falls early in the interval.
    for (const float wait : {0.0F, 5.0F}) {
        SCOPED_TRACE(wait);
        GameDriver game{seasonedPlayer(20)};
        const SpawnInPlaneRadius& pickUps = *SpawnerManager::instance->bonusspawner;
        // Read before the Christmas run, so it holds the usual wait even if that run alters the
        // spawner.
        const float usualWait = pickUps.secondsToSpawn + pickUps.spawnSecondsOffset;
        // Missiles could end a run before its pick-up appears.
        SpawnerManager::instance->missilespawner->setEnabled(false);
        takeOffForChristmas(game);
        ASSERT_TRUE(game.waitUntil(pickUpOnField, 30));
        game.back();
        tapWhenReady(game, "Pause/home");

        game.wait(wait);
        takeOff(game);
        EXPECT_TRUE(game.waitUntil(pickUpOnField, usualWait + 0.5F));
    }
}

TEST(Field, TheCloudsFollowThePlaneThatComesAfterADeath) {
    EmptySky game;
    Plane::instance->Explode();
    tapWhenReady(game, "Results/home");
    // Plane::instance is a new plane here, as the first one exploded. Clouds still tied to the old
    // one would not move up to 900.
    Plane::instance->object().position = {0, 900};
    game.wait(0.1F);
    EXPECT_NEAR(CameraFollow::instance->normalClouds->position.y, 900, 1);
}

TEST(Field, ShieldedHitsInAnotherModeDoNotCountTowardsTheNextLevel) {
    GameDriver game{seasonedPlayer(20)};
    // Stands in for hits counted in another mode; take-off must start again from zero.
    MissionManager::instance->missilesDestroyed = 99;
    takeOff(game);
    EXPECT_EQ(MissionManager::instance->missilesDestroyed, 0);
}

TEST(Field, ThePilotFliesFarDownTheChristmasLaneAndTouchesNoOtherMode) {
    GameDriver game{seasonedPlayer(20)};
    // Makes the career the chosen mode beforehand, so that a Christmas run that fed the career's
    // counters would show in the last check.
    ModeSelector::instance->SelectMode(static_cast<int>(GameMode::career));
    takeOffForChristmas(game);
    EXPECT_TRUE(Pilot{game}.flyUntil([] { return ChristmasInGameGUI::instance->score > 400; }, 90));
    EXPECT_GT(game.coins(), 0);
    EXPECT_EQ(MissionManager::instance->counters(), (std::array<int, kObjectiveKinds>{}));
}

}  // namespace
}  // namespace skyrend::lab
