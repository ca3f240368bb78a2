/*
 * Runs the plane's timed powers as routines that switch an effect on, wait and switch it off
 * again. Shield, shock wave, booster and guns keep the id of their routine, and starting one stops
 * its predecessor, so the time begins anew instead of adding up. The cloak and the laser keep no
 * id, so they can be ended early only by stopping all of the plane's routines.
 */
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "playfield/plane_properties.h"

namespace skyrend {
namespace {

constexpr int kBlinks = 5;
constexpr float kShieldBlink = 0.1F;
// Five blinks of two halves at 0.1 seconds make 1 second, so a shield of 5 seconds is steady for 4
// and blinks for the last one.
constexpr float kShieldWarning = kBlinks * 2 * kShieldBlink;
constexpr float kInvisibleSeconds = 6;
constexpr float kInvisibleBlink = 0.15F;
constexpr float kLaserSeconds = 5;

}  // namespace

void Plane::TriggerInvulnerability() {
    stopRoutine(coShield);
    coShield = startRoutine(shield());
}

Routine Plane::shield() {
    isInvulnerable = showIsInvulnerableCircle = true;
    co_await seconds(InvulnerabilityBonusTime - kShieldWarning);
    // The circle is showing when the loop starts, so the first pass hides it and the tenth shows
    // it again; StopShield then hides it for good.
    for (int half = 0; half < 2 * kBlinks; ++half) {
        showIsInvulnerableCircle = !showIsInvulnerableCircle;
        co_await seconds(kShieldBlink);
    }
    StopShield();
}

void Plane::StopShield() {
    stopRoutine(coShield);
    // The powers share isVipPowerInUse, so an idle shield must not clear it: another power may be
    // the one holding it.
    if (isInvulnerable) isVipPowerInUse = false;
    isInvulnerable = showIsInvulnerableCircle = false;
}

void Plane::DestroyMissilesInRadiusOfPlane() {
    stopRoutine(coShield2);
    coShield2 = startRoutine(shockWave());
}

Routine Plane::shockWave() {
    setShockWave(true);
    co_await seconds(InvulnerabilityBonusTime2);
    setShockWave(false);
    isVipPowerInUse = false;
}

// At once, or a missile that reached a circle left over for one more frame would count as a hit.
void Plane::setShockWave(bool on) {
    isInvulnerable2 = on;
    biginvulnerabilityCircle->setActive(on);
}

void Plane::SpeedBooster() {
    stopRoutine(coBoost);
    coBoost = startRoutine(boost());
}

Routine Plane::boost() {
    setBoosted(true);
    co_await seconds(SpeedIncreaseTimer);
    StopSpeedBooster();
}

void Plane::StopSpeedBooster() {
    stopRoutine(coBoost);
    if (isSpeedBoosted) isVipPowerInUse = false;
    setBoosted(false);
}

void Plane::setBoosted(bool boosted) {
    // The speed is changed by adding and subtracting, so each change must happen once. With a
    // multiplier of 2 and a Speed of 5 the boost gives 7; a restart during the boost returns here
    // and does not make it 12.
    if (boosted == isSpeedBoosted) return;
    isSpeedBoosted = boosted;
    controller->SpeedMultiplier += boosted ? Speed : -Speed;
    properties->powerUpBooster->setActive(boosted);
}

void Plane::FireBullets() {
    // Such a plane already fires without a time limit, because onUpdate keeps isFiring set.
    if (isShootingPlane) return;
    stopRoutine(coFire);
    coFire = startRoutine(guns());
}

Routine Plane::guns() {
    isFiring = true;
    co_await seconds(FireDurationTimer);
    isFiring = false;
}

void Plane::stopPickedUpPowers() {
    if (!instance) return;
    Plane& plane = *instance;
    // The plane's routines are its powers; some of them may run twice over.
    plane.stopAllRoutines();
    // With the routines stopped, none of them will reach its own clean-up, so their effects are
    // undone here one by one.
    plane.stopGuns();
    plane.StopSpeedBooster();
    plane.StopShield();
    plane.setShockWave(false);
    plane.setInvisible(false);
    plane.properties->laserGO->setActive(false);
    plane.isVipPowerInUse = false;
}

void Plane::stopGuns() {
    stopRoutine(coFire);
    isFiring = false;
}

void Plane::MakePlaneInvisible() {
    startRoutine(invisibility());
}

Routine Plane::invisibility() {
    setInvisible(true);
    co_await seconds(kInvisibleSeconds);
    // Ten halves of 0.15 seconds add 1.5 to the 6 before them. The plane's collider stays off for
    // the whole 7.5 seconds.
    for (int half = 0; half < 2 * kBlinks; ++half) {
        properties->planeSprite->color = half % 2 == 0 ? properties->planeAlpha : kWhite;
        co_await seconds(kInvisibleBlink);
    }
    setInvisible(false);
    isVipPowerInUse = false;
}

void Plane::setInvisible(bool invisible) {
    isInvisiblePower = invisible;
    properties->setCloaked(invisible);
    controller->planeColl->setEnabled(!invisible);
}

void Plane::DestroyMissilesInRangeOfLaser() {
    startRoutine(laser());
}

Routine Plane::laser() {
    properties->laserGO->setActive(true);
    co_await seconds(kLaserSeconds);
    properties->laserGO->setActive(false);
    isVipPowerInUse = false;
}

}  // namespace skyrend
