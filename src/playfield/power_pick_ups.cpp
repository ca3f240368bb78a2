/*
 * Handles what the power pick-ups share and leaves the power itself to each kind's startPower.
 * onContact drops the pick-up at a lane boundary if its kind ends with the lane, or passes the
 * plane to PickUp and then records the award. Most kinds call a single method of the plane, while
 * AutoFlares goes through PlayerManager.
 */
#include "playfield/power_pick_ups.h"

#include "flow/plane.h"
#include "flow/player_manager.h"
#include "flow/sounds_manager.h"
#include "playfield/awards.h"
#include "playfield/explosion_spawner.h"
#include "playfield/follow_icons.h"
#include "playfield/lane_boundary.h"
#include "playfield/tags.h"

namespace skyrend {

void PowerPickUp::onContact(Object& other) {
    if (endsWithLane() && isLaneBoundary(other)) DeleteItem();
    if (other.tag != tags::kPlayer || !Plane::instance) return;
    PickUp(*Plane::instance);
    awardPowerCollected();
}

void PowerPickUp::PickUp(Plane& plane) {
    ExplosionSpawner::instance->sparklePower(object().position);
    DeleteItem();
    // This object has been told to destroy itself by now, so a power acts through the plane it is
    // given.
    startPower(plane);
    SoundsManager::instance->PlayPerfectLandingSound();
}

void PowerPickUp::DeleteItem() {
    FollowIcons::instance->RemoveElement(SpawnInPlaneRadius::ObjectTypeSpawn::bonus, object());
    object().destroy();
}

void AutoFlares::startPower(Plane& /*plane*/) {
    // Added before deploying, so that a player who had no flares left still has one to deploy.
    ++PlayerManager::instance->flaresCount;
    PlayerManager::instance->DeployFlares();
}

void ImmortalityBonus::startPower(Plane& plane) {
    plane.TriggerInvulnerability();
}

void InvisiblePlane::startPower(Plane& plane) {
    plane.MakePlaneInvisible();
}

void LaserPlanePower::startPower(Plane& plane) {
    plane.DestroyMissilesInRangeOfLaser();
}

void ExpandPlayerTrigger::startPower(Plane& plane) {
    plane.DestroyMissilesInRadiusOfPlane();
}

void FirePlayerBullets::startPower(Plane& plane) {
    plane.FireBullets();
}

void SpeedBooster::startPower(Plane& plane) {
    plane.SpeedBooster();
}

}  // namespace skyrend
