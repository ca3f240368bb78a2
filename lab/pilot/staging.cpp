#include "lab/pilot/staging.h"

#include "flow/plane.h"
#include "lab/pilot/take_off.h"
#include "playfield/follow_icons.h"
#include "playfield/item_destroyer.h"
#include "playfield/spawner_manager.h"

namespace skyrend::lab {

void takeOffIntoEmptySky(GameDriver& game, GameMode mode) {
    SpawnerManager::instance->missilespawner->setEnabled(false);
    SpawnerManager::instance->bonusspawner->setEnabled(false);
    takeOff(game, mode);
    game.waitUntil([] { return !FollowIcons::instance->SpawnedPoint.empty(); });
    ItemDestroyer::instance->ClearAllItems();
}

Object& stage(GameDriver& game, const Template& kind, Vec2 offset, float heading) {
    return game.engine().world().instantiate(kind, Plane::instance->object().position + offset, heading);
}

Missile& stageMissile(GameDriver& game, std::size_t kind, Vec2 offset, float heading) {
    const Object& missile =
        stage(game, SpawnerManager::instance->missilespawner->missiles.at(kind), offset, heading);
    FollowIcons::instance->AssignLastMissile(missile);
    return *missile.get<Missile>();
}

Object& stageBat(GameDriver& game, Vec2 offset) {
    Object& bat = stage(game, SpawnerManager::instance->missilespawner->xmasMissile, offset);
    FollowIcons::instance->AssignLastMissile(bat);
    return bat;
}

Object& stageCoin(GameDriver& game, Vec2 offset) {
    Object& coin = stage(game, SpawnerManager::instance->coinspawner->points.front(), offset);
    FollowIcons::instance->AssignLastPoint(coin);
    return coin;
}

Object& stagePickUp(GameDriver& game, PickUpKind kind, Vec2 offset) {
    Object& pickUp =
        stage(game, SpawnerManager::instance->bonusspawner->bonus.at(static_cast<std::size_t>(kind)), offset);
    FollowIcons::instance->AssignLastBonus(pickUp);
    return pickUp;
}

}  // namespace skyrend::lab
