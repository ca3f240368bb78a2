#include "playfield/missile.h"

#include "engine/draw/sprite.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "flow/camera_shake.h"
#include "flow/game_mode.h"
#include "flow/plane.h"
#include "flow/save_manager.h"
#include "flow/sounds_manager.h"
#include "platform/log.h"
#include "playfield/awards.h"
#include "playfield/explosion_spawner.h"
#include "playfield/follow_icons.h"
#include "playfield/lane_boundary.h"
#include "playfield/tags.h"

namespace skyrend {
namespace {

constexpr float kBurnOutSeconds = 1.5F;
constexpr float kBurnOutThrustLoss = 1.5F;
constexpr float kShake = 0.075F;

}  // namespace

void Missile::onShow() {
    sprite->picture = savedState().darkMode ? darkModeMissile : normalMissile;
    startRoutine(SuicideRoutine());
}

void Missile::onUpdate() {
    // In every frame, so that the thrust dies away much faster than in an ordinary burn-out.
    if (isLevelWon()) Suicide();
    RotateMissile();
}

void Missile::RotateMissile() {
    const Plane* plane = Plane::instance.get();
    if (suicided || !plane || plane->isInvisiblePower || isChristmas()) return;
    const float toPlane = angleOf(plane->object().position - object().position);
    object().rotation =
        turnToward(object().rotation, toPlane, glm::degrees(steeringPower) * engine().time().delta);
}

// The limit is kept step by step, not frame by frame, so that a slow machine gets no faster missiles.
void Missile::MoveMissile() {
    rigid->setVelocity(clampLength(rigid->velocity(), kTopSpeed));
    rigid->addForce(heading(object().rotation) * (isChristmas() ? -SpeedMultiplier : SpeedMultiplier));
}

void Missile::onContact(Object& other) {
    const std::string& tag = other.tag;
    if (isLaneBoundary(other)) {
        platform::log("XMAS COLLIDER");
        isOutofScreen = true;
        awardBatPassed();
        DeleteItem();
    } else if (tag == tags::kPlayer) {
        Explode();
    } else if (tag == tags::kShockwave || tag == tags::kBatwingShield) {
        // Both are part of the plane, which scores what they stop.
        HitBatWingShield = tag == tags::kBatwingShield;
        other.getInParents<Plane>()->meet(*this);
        Explode();
    } else if (tag == tags::kFlares) {
        HitFlares = !isChristmas();
        awardFlareKill(SpeedMultiplier);
        Explode();
    } else if (tag == tags::kMissile) {
        awardMissileCollision();
        // Both of the pair get this contact; the first to blow up makes the sound for the two.
        if (!other.isDestroyed()) SoundsManager::instance->playMissilesMeeting();
        blowUp();
    } else if (tag == tags::kPlayerBullets) {
        awardBulletKill(SpeedMultiplier);
        Explode();
    }
}

void Missile::Explode() {
    SoundsManager::instance->playMissileExplosion();
    blowUp();
}

void Missile::blowUp() {
    ExplosionSpawner::instance->explode(object().position);
    CameraShake::instance->DoShake(kShake);
    DeleteItem();
}

void Missile::DeleteItem() {
    RemoveFromlist();
    object().destroy();
}

void Missile::RemoveFromlist() {
    FollowIcons::instance->RemoveElement(SpawnInPlaneRadius::ObjectTypeSpawn::missiles, object());
}

Routine Missile::SuicideRoutine() {
    co_await seconds(suicideTime);
    Suicide();
}

void Missile::Suicide() {
    SpeedMultiplier /= kBurnOutThrustLoss;
    if (suicided) return;
    suicided = true;
    RemoveFromlist();
    col->setEnabled(false);
    startRoutine(SelfDestroyRoutine());
}

Routine Missile::SelfDestroyRoutine() {
    float faded = 0;
    while (faded < 1) {
        co_await nextFrame();
        faded += engine().time().delta / kBurnOutSeconds;
        sprite->color = blend(kWhite, kWhite.withAlpha(0), faded);
    }
    object().destroy();
}

}  // namespace skyrend
