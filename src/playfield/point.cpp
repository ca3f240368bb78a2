/*
 * Collects a coin that the player touches and drops one that meets a lane boundary; both paths end
 * in DeleteItem, which also calls on the coin spawner.
 */
#include "playfield/point.h"

#include "flow/sounds_manager.h"
#include "playfield/awards.h"
#include "playfield/explosion_spawner.h"
#include "playfield/follow_icons.h"
#include "playfield/lane_boundary.h"
#include "playfield/spawner_manager.h"
#include "playfield/tags.h"

namespace skyrend {

void Point::onContact(Object& other) {
    if (isLaneBoundary(other)) DeleteItem();
    if (other.tag == tags::kPlayer) PickUp();
}

void Point::PickUp() {
    SoundsManager::instance->PlayDiamondSound();
    // Takes the position before DeleteItem destroys the object.
    ExplosionSpawner::instance->sparkleCoin(object().position);
    DeleteItem();
    awardCoinPoint();
}

void Point::DeleteItem() {
    // Removed along with the coin, so that no icon is left following it.
    FollowIcons::instance->RemoveElement(SpawnInPlaneRadius::ObjectTypeSpawn::points, object());
    object().destroy();
    SpawnInPlaneRadius& coins = *SpawnerManager::instance->coinspawner;
    coins.CallSpawnItem(coins.spawnSecondsOffset);
}

}  // namespace skyrend
