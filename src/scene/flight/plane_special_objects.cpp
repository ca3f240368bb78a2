/*
 * Builds the extras that a plane can show on top of its picture: parts listed in the `plane_parts`
 * data, and the fire and sparks of several engines. Both go through addSpecial, which leaves each
 * one inactive and files it by name in the plane's properties, so that map is the way to reach one
 * and turn it on. The parts hang on the plane's picture, so `switchPlaneGO` must be set before
 * addSpecialObjects runs. The flame style, jetFire, stands outside the anonymous namespace and can
 * be used elsewhere too.
 */
#include "engine/draw/sprite.h"
#include "engine/effects/particles.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "flow/plane.h"
#include "playfield/constant_rotation.h"
#include "playfield/layers.h"
#include "playfield/plane_layout.h"
#include "playfield/plane_properties.h"
#include "playfield/tags.h"
#include "scene/flight/plane_fittings.h"

namespace skyrend {
namespace {

constexpr Vec2 kFrontShieldShape{3.8F, 1};
constexpr float kFrontShieldAhead = 1.9F;

// The name is both the object's name and its key in `specialObjects`. A second special of the same
// name would take over the entry, while the first stayed under its parent with no entry of its
// own.
Object& addSpecial(PlaneProperties& looks, Object& parent, const std::string& name) {
    Object& special = parent.addChild(name);
    special.setActive(false);
    looks.specialObjects[name] = special;
    return special;
}

// Rotors on the left turn against those on the right.
void addPart(Object& holder, const PlanePart& part) {
    // With a spin of 300, a piece at x = -1 turns at -300 and one at x = 1 at 300. A piece on the
    // centre line, x = 0, counts as right.
    for (const Vec2 at : part.at) {
        Object& piece = holder.addChild("piece");
        piece.position = at;
        piece.add<Sprite>(part.picture, Vec2{part.size}, layers::kPlaneParts);
        piece.add<ConstantRotation>(at.x < 0 ? -part.spin : part.spin);
    }
}

// The guard has its own object because the tag belongs to the object: what strikes the shield can
// then be told from what strikes the plane, though both are in the player's group.
void armFrontShield(Object& shield) {
    Object& guard = shield.addChild("guard");
    guard.tag = tags::kBatwingShield;
    guard.position = {0, kFrontShieldAhead};
    guard.add<Collider>(kFrontShieldShape).group = tags::kPlayerGroup;
}

/// A tongue of fire that stays on its nozzle.
void addJet(Object& holder, Vec2 nozzle, float size, Color core, Color tip) {
    Object& jet = holder.addChild("jet");
    jet.position = nozzle;
    jet.add<Particles>(jetFire(size, core, tip), layers::kExhausts);
}

/// Sparks that hang in the air behind the plane.
void addWake(Object& holder, std::string picture, float width, std::vector<Color> tints) {
    // Unlike jetFire, this style doesn't set `attached`, and that is what lets the sparks stay
    // behind.
    Object& wake = holder.addChild("wake");
    wake.position = {0, -2};
    wake.add<Particles>(ParticleStyle{.picture = std::move(picture),
                                      .rate = 34,
                                      .area = {width, 0.2F},
                                      .life = {0.5F, 0.9F},
                                      .speed = {0.1F, 0.5F},
                                      .size = {0.14F, 0.3F},
                                      .endSize = 0.4F,
                                      .spin = {-180, 180},
                                      .tints = std::move(tints)},
                        layers::kTrails);
}

void addEngineEffects(PlaneProperties& looks) {
    // Effects hang on the plane's own object, not on its picture.
    const auto effect = [&looks](const char* name) -> Object& {
        return addSpecial(looks, looks.object(), name);
    };
    constexpr Color kHot = rgb(0xFFF3B0);
    constexpr Color kCold = rgb(0xE4FBFF);

    addJet(effect("spaceshipParticles"), {0, -2}, 1.1F, kCold, rgb(0x3D8BFF));

    Object& rocket = effect("rocketParticles");
    addJet(rocket, {0, -1.9F}, 1.2F, kHot, rgb(0xFF4B1F));
    addWake(rocket, "fx/spark", 0.2F, {kHot, rgb(0xFFA23C)});

    Object& ironBot = effect("ironBotParticles");
    // Two nozzles, mirrored about the centre line, share one special, so they go on and off
    // together.
    for (const float x : {-0.38F, 0.38F}) addJet(ironBot, {x, -2}, 0.75F, kCold, rgb(0x29C5FF));

    Object& usJet = effect("usJetParticles");
    addJet(usJet, {0, -1.7F}, 0.85F, kHot, rgb(0xFF4B1F));
    addWake(usJet, "fx/star", 0.3F, {rgb(0xFF5468), kWhite, rgb(0x4D8DFF)});

    addWake(effect("xmasPlaneParticles"), "fx/star", 0.9F, {rgb(0xFFE08A), kWhite, rgb(0xA8E6FF)});
}

}  // namespace

// Speed and particle size grow with `size` but life doesn't, so the whole flame scales in
// proportion. At 0.75 the speeds are 6 to 8.25, and the fastest, longest-lived particle covers
// about 2.1 units.
ParticleStyle jetFire(float size, Color core, Color tip) {
    return {.rate = 120,
            .life = {0.16F, 0.26F},
            .speed = {8 * size, 11 * size},
            .direction = 180,
            .spread = 8,
            .size = {0.8F * size, size},
            .endSize = 0.3F,
            .startColor = core,
            .endColor = tip.withAlpha(0.35F),
            .attached = true};
}

// Parts hang on the picture and blink with it, but the front shield has to go on guarding.
void addSpecialObjects(Plane& plane, PlaneProperties& looks) {
    // The names come from the data, so a new part needs an entry there and no code here, unless it
    // must guard as the shield does.
    for (const auto& [name, entry] : plane.engine().data("plane_parts").entries()) {
        const bool guards = name == kBatwingShieldName;
        Object& special = addSpecial(looks, guards ? plane.object() : *plane.switchPlaneGO, name);
        addPart(special, PlanePart::read(entry));
        if (guards) armFrontShield(special);
    }
    addEngineEffects(looks);
}

}  // namespace skyrend
