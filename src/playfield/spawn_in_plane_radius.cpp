/*
 * Creates one missile, coin point or pick-up for a request, around the plane or, in a Christmas
 * run, in a lane ahead of it. Requests come from the timed loop, from the start or from a caller
 * of `CallSpawnItem`. Each runs as a routine of its own, which waits for play and then for its
 * delay before it looks for the plane, so several can be pending at once. What it makes is handed
 * to `FollowIcons`. A missile request also sets `secondsToSpawn`, which the loop reads for its
 * next wait.
 */
#include "playfield/spawn_in_plane_radius.h"

#include "competitions/christmas_in_game_gui.h"
#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/plane.h"
#include "playfield/follow_icons.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"

namespace skyrend {
namespace {

// How far up the Christmas lane things appear; coins and pick-ups beyond the spawner's radius.
constexpr float kBatsAhead = 20;
constexpr float kCoinsAhead = 15;
constexpr float kPickUpsAhead = 10;
constexpr float kChristmasPickUpDelay = 10;

// The clock rises from 0 in the modes named here and falls in those left to the default, so a new
// mode whose clock rises needs a case of its own.
const MissileLadder& ladderOf(const MissileLadders& ladders, GameMode mode) {
    switch (mode) {
        case GameMode::career: return ladders.career(MissionManager::instance->GetPlayerLevel());
        case GameMode::survival:
        case GameMode::tournament:
        case GameMode::events: return ladders.countingUp();
        default: return ladders.countingDown();
    }
}

}  // namespace

void SpawnInPlaneRadius::onStart() {
    if (!spawnWhenTaken) startRoutine(spawnItemRoutine());
    // A spawner that works on request gets its first item here too, if `spawnAtStart` is set.
    if (spawnAtStart) CallSpawnItem(0);
}

void SpawnInPlaneRadius::CallSpawnItem(float offset) {
    startRoutine(SpawnItem(offset));
}

Routine SpawnInPlaneRadius::spawnItemRoutine() {
    for (;;) {
        // The interval is read as each wait begins. With the defaults the loop asks at 5 seconds
        // and the missile comes at 7, during the wait that ends at 10, so the interval it sets
        // first counts from there.
        co_await seconds(secondsToSpawn);
        if (isPlaying()) CallSpawnItem(requestDelay());
    }
}

// The Christmas lane gives the player longer to reach a pick-up, in its own runs only.
float SpawnInPlaneRadius::requestDelay() const {
    const bool christmasPickUp = objectTypeSpawn == ObjectTypeSpawn::bonus && isChristmas();
    return christmasPickUp ? kChristmasPickUpDelay : spawnSecondsOffset;
}

Routine SpawnInPlaneRadius::SpawnItem(float offsetTime) {
    while (!isPlaying()) co_await endOfFrame();
    // The run can end or the plane can go during this delay, so both are checked after it and not
    // before.
    co_await seconds(offsetTime);
    // Each coin point is the successor of the last, so one must not be lost while a match replaces the plane.
    if (objectTypeSpawn == ObjectTypeSpawn::points) {
        while (isPlaying() && !Plane::instance) co_await nextFrame();
    }
    // A missile that came after the run would hunt the plane that flies behind the menus.
    if (!isPlaying() || !Plane::instance) co_return;

    const Vec2 plane = Plane::instance->object().position;
    switch (objectTypeSpawn) {
        case ObjectTypeSpawn::missiles: spawnMissile(plane); break;
        case ObjectTypeSpawn::points: spawnPoint(plane); break;
        case ObjectTypeSpawn::bonus: spawnBonus(plane); break;
    }
}

void SpawnInPlaneRadius::spawnMissile(Vec2 plane) {
    FollowIcons& icons = *FollowIcons::instance;
    if (isChristmas()) {
        secondsToSpawn = ladders.batInterval(ChristmasInGameGUI::instance->score);
        icons.AssignLastMissile(engine().world().instantiate(xmasMissile, placeInLane(plane, kBatsAhead)));
    } else if (const Template* kind = climbLadder()) {
        icons.AssignLastMissile(engine().world().instantiate(*kind, placeAround(plane)));
    }
}

// Sets the interval even when no kind is due, so the loop keeps its pace; null then means that
// nothing spawns. The pointer leads into `missiles`, so that list must not change while it is in
// use.
const Template* SpawnInPlaneRadius::climbLadder() {
    const MissileLadder& ladder = ladderOf(ladders, currentMode());
    const float clock = InGameGUI::instance->timer;
    secondsToSpawn = ladder.intervalAt(clock).value_or(secondsToSpawn);
    const auto [first, limit] = ladder.kindsAt(clock, static_cast<int>(missiles.size()));
    return first < limit ? &missiles[engine().random().integer(first, limit)] : nullptr;
}

void SpawnInPlaneRadius::spawnPoint(Vec2 plane) {
    const Vec2 place = isChristmas() ? placeInLane(plane, spawnRadius + kCoinsAhead) : placeAround(plane);
    FollowIcons::instance->AssignLastPoint(
        engine().world().instantiate(engine().random().pick(points), place));
}

void SpawnInPlaneRadius::spawnBonus(Vec2 plane) {
    const Vec2 place = isChristmas() ? placeInLane(plane, spawnRadius + kPickUpsAhead) : placeAround(plane);
    const Template& kind = engine().random().pick(isChristmas() ? xmasBonus : bonus);
    FollowIcons::instance->AssignLastBonus(engine().world().instantiate(kind, place));
}

Vec2 SpawnInPlaneRadius::placeAround(Vec2 plane) const {
    return plane + engine().random().direction() * spawnRadius;
}

// The lane is centred on x = 0, so the plane's own x plays no part. With the default radius a coin
// point comes 15 + 15 = 30 above the plane and a pick-up 15 + 10 = 25.
Vec2 SpawnInPlaneRadius::placeInLane(Vec2 plane, float ahead) const {
    const float halfWidth = ChristmasInGameGUI::instance->pos;
    return {engine().random().number(-halfWidth, halfWidth), plane.y + ahead};
}

}  // namespace skyrend
