/*
 * Attaches to a plane the visible and colliding parts of its powers, and stores handles to them in
 * Plane and PlaneProperties. Shield, shock wave and invisibility rings hang on the plane's object,
 * booster and laser on that of the looks. Only the booster is switched off here; the other parts
 * are left active. Sizes are in the plane's own units, and pictures and colliders take theirs from
 * the same constants where they must agree.
 */
#include "engine/draw/sprite.h"
#include "engine/effects/particles.h"
#include "engine/physics/collider.h"
#include "flow/plane.h"
#include "playfield/constant_rotation.h"
#include "playfield/laser_beam.h"
#include "playfield/layers.h"
#include "playfield/plane_properties.h"
#include "playfield/tags.h"
#include "scene/flight/plane_fittings.h"

namespace skyrend {
namespace {

// In the plane's own units.
constexpr float kShieldSide = 6.6F;
// A radius, so the pictures of the wave are drawn 18 across to match the collider.
constexpr float kShockWaveRadius = 9;
constexpr float kLaserAhead = 30;
constexpr float kLaserBehind = 14;
constexpr float kLaserWidth = 3.2F;

/// Rings that spread from the plane until they are `side` across.
ParticleStyle ripples(std::string picture, float side, float seconds, Color color) {
    // The rings start at a third of their final width: a side of 18 begins at 6. At 2 / seconds
    // each ring lives while two are sent out, so about two are in view at once.
    constexpr float kGrowth = 3;
    return {.picture = std::move(picture),
            .burst = 1,
            .rate = 2 / seconds,
            .life = {seconds, seconds},
            .size = {side / kGrowth, side / kGrowth},
            .endSize = kGrowth,
            .startColor = color,
            .endColor = color.withAlpha(0),
            .fadeIn = 0.15F,
            .attached = true};
}

Sprite& addShield(Object& body) {
    Object& shield = body.addChild("shield");
    shield.add<ConstantRotation>(70.0F);
    return shield.add<Sprite>("field/shield", Vec2{kShieldSide}, layers::kPowers);
}

Object& addShockWave(Object& body) {
    Object& wave = body.addChild("shockWave");
    wave.tag = tags::kShockwave;
    // The collider has its full reach from the start and does not grow with the rings, which are
    // only for show.
    wave.add<Collider>(kShockWaveRadius).group = tags::kPlayerGroup;
    wave.add<Particles>(ripples("fx/ring", 2 * kShockWaveRadius, 0.7F, kWhite), layers::kExhausts);
    Object& rim = wave.addChild("rim");
    rim.add<Sprite>("field/shockwave", Vec2{2 * kShockWaveRadius}, layers::kExhausts);
    // Turns the opposite way to the shield.
    rim.add<ConstantRotation>(-120.0F);
    return wave;
}

void addBooster(PlaneProperties& looks) {
    Object& booster = looks.object().addChild("booster");
    booster.setActive(false);
    looks.powerUpBooster = booster;
    // Fills the handles that PlaneProperties already has, one flame for each. No position is set
    // here, so the flames start at the booster's origin.
    for (Handle<Object>& exhaust : looks.boosterParticles) {
        exhaust = booster.addChild("exhaust");
        ParticleStyle fire = jetFire(1, rgb(0xFFF3B0), rgb(0xFF4B1F));
        // Replaces the speed and rate that jetFire chose, while its other settings stay.
        fire.speed = {18, 24};
        fire.rate = 200;
        exhaust->add<Particles>(fire, layers::kExhausts);
    }
    // Streaks of air rushing past.
    booster.add<Particles>(ParticleStyle{.picture = "fx/streak",
                                         .rate = 50,
                                         .area = {12, 18},
                                         .life = {0.3F, 0.5F},
                                         .speed = {4, 7},
                                         .direction = 180,
                                         .spread = 0,
                                         .size = {0.7F, 1.2F},
                                         .startColor = kWhite.withAlpha(0.5F),
                                         .fadeIn = 0.3F},
                           layers::kTrails);
}

// One collider spans both beams, or a missile caught between them would be scored twice or not at all.
void addLaser(PlaneProperties& looks) {
    // The group for beams and collider, so that switching this one object switches the whole
    // weapon.
    looks.laserGO = looks.object().addChild("laser");
    for (Handle<Object>& beam : looks.lasers) {
        beam = looks.laserGO->addChild("beam");
        beam->add<LaserBeam>(kLaserAhead, kLaserBehind).layer = layers::kBullets;
        beam->add<Sprite>("fx/glow", Vec2{2}, layers::kPlaneParts).color = rgb(0xFFC2D6);
    }
    Object& reach = looks.laserGO->addChild("reach");
    reach.tag = tags::kPlayerBullets;
    // The beams reach 30 ahead and 14 behind, so the box is 44 long and its middle lies (30 - 14)
    // / 2 = 8 ahead. It then spans -14 to 30, the same as the beams.
    reach.position = {0, (kLaserAhead - kLaserBehind) / 2};
    reach.add<Collider>(Vec2{kLaserWidth, kLaserAhead + kLaserBehind}).group = tags::kPlayerGroup;
}

Object& addInvisibilityRings(Object& body) {
    Object& rings = body.addChild("invisibilityRings");
    rings.add<Particles>(ripples("field/invisibility-ring", 9, 1.2F, kWhite), layers::kPowers);
    return rings;
}

}  // namespace

// The plane must already have its object, and the looks their lists of exhausts and lasers, as
// these are filled in place.
void addPowerEffects(Plane& plane, PlaneProperties& looks) {
    plane.invulnerabilityCircle = addShield(plane.object());
    plane.biginvulnerabilityCircle = addShockWave(plane.object());
    looks.invisibilityAnimCirclesGO = addInvisibilityRings(plane.object());
    addBooster(looks);
    addLaser(looks);
}

}  // namespace skyrend
