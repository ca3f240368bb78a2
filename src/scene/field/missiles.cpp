/*
 * Makes the templates of the homing missiles and of the bat, which is a Missile with other looks.
 * Engineering reads and checks the figures when a template is made, and the closure keeps a copy,
 * so spawning reads no data. furnish() then adds what both kinds share, after which each template
 * sets its pictures and its trail: smoke for a missile, dashes for a bat.
 */
#include "engine/draw/sprite.h"
#include "engine/effects/particles.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "playfield/awards.h"
#include "playfield/flipbook.h"
#include "playfield/layers.h"
#include "playfield/missile.h"
#include "playfield/missile_smoke.h"
#include "playfield/sketch_lines.h"
#include "playfield/tags.h"
#include "scene/field/field_templates.h"

namespace skyrend {
namespace {

constexpr Vec2 kMissileSize{0.58F, 1.16F};
// Hulls are a little smaller than they look, so that a near miss is a miss.
constexpr Vec2 kMissileHull{0.26F, 0.72F};
// Lies beyond the hull, which ends 0.36 behind the middle, but within the picture, which ends at
// 0.58.
constexpr float kNozzleBehind = 0.42F;
constexpr Vec2 kBatSize{1.5F, 1.5F};
constexpr Vec2 kBatHull{0.9F, 0.45F};
constexpr float kWingBeats = 11;
constexpr float kDashSpacing = 0.45F;
constexpr Vec2 kShadow{0.14F, -0.22F};

// A figure that is absent or out of range is reported while the field is being built, not in the
// middle of a run.
struct Engineering {
    explicit Engineering(DataNode kind)
        : thrust(kind["thrust"].number(1, 100)),
          mass(kind["mass"].number(0.1F, 10)),
          drag(kind["drag"].number(0, 20)),
          turnRate(kind["turnRate"].number(0, 10)),
          lifetime(kind["lifetime"].number(1, 120)) {}

    float thrust;
    float mass;
    float drag;
    float turnRate;
    float lifetime;
};

// The sprite is created without a picture. The caller has to set normalMissile and darkModeMissile
// on the Missile returned.
Missile& furnish(Object& object, const Engineering& engineering, Vec2 size, Vec2 hull) {
    object.tag = tags::kMissile;
    auto& missile = object.add<Missile>();
    missile.SpeedMultiplier = engineering.thrust;
    missile.steeringPower = engineering.turnRate;
    missile.suicideTime = engineering.lifetime;
    missile.rigid = object.add<Body>(engineering.drag, engineering.mass);
    missile.col = object.add<Collider>(hull);
    missile.sprite = object.add<Sprite>("", size, layers::kMissiles);
    // The fraction is cut off, so thrusts of 7.2 and 7.9 would share sublayer 7.
    missile.sprite->sublayer = static_cast<int>(engineering.thrust);  // kind by kind, the faster on top
    missile.sprite->shadowOffset = kShadow;
    return missile;
}

void addSmoke(Missile& missile) {
    // A child of the world and not of the missile, so the puffs do not hang on the missile's own
    // object. MissileSmoke ties the two together.
    Object& smoke = missile.engine().world().addChild("Smoke");
    smoke.add<MissileSmoke>(missile, kNozzleBehind);
    smoke.add<Particles>(ParticleStyle{.picture = "fx/puff",
                                       .rate = 30,
                                       .life = {0.6F, 0.85F},
                                       .speed = {0.1F, 0.4F},
                                       .drag = 1,
                                       .size = {0.2F, 0.28F},
                                       .endSize = 2.2F,
                                       .spin = {-90, 90},
                                       .startColor = rgb(0xFFFBF2, 0.9F),
                                       .endColor = rgb(0xE4EBF7, 0)},
                         layers::kTrails);
}

/// One stroke of the dashed line that a bat leaves.
void furnishDash(Object& dash) {
    dash.name = "Dash";
    // A dash is 0.4 long and the spacing 0.45, which leaves a narrow gap between strokes.
    dash.add<Sprite>("fx/streak", Vec2{0.4F}, layers::kTrails).color = rgb(0xC9A8FF, 0.7F);
    dash.add<SketchFadeEffect>(0.2F);
}

}  // namespace

Template missileTemplate(DataNode kind) {
    const Engineering engineering{kind};
    // Points are looked up by thrust, so a new thrust in the data also needs an entry in
    // GetMissilePoints. The check stops the build before such a missile can fly.
    if (!GetMissilePoints(engineering.thrust)) kind["thrust"].fail("no points are given for this thrust");
    return [engineering, picture = kind["picture"].text()](Object& object) {
        object.name = "Missile";
        Missile& missile = furnish(object, engineering, kMissileSize, kMissileHull);
        missile.normalMissile = picture;
        // The dark picture is found by its name alone: a kind with the picture "a" also needs
        // "a-dark".
        missile.darkModeMissile = picture + "-dark";
        addSmoke(missile);
    };
}

Template batTemplate(DataNode kind) {
    return [engineering = Engineering{kind}](Object& object) {
        object.name = "Bat";
        Missile& bat = furnish(object, engineering, kBatSize, kBatHull);
        // The middle frame comes twice, so the repeating cycle runs 1, 2, 3, 2, 1 and the wings do
        // not jump from the last pose to the first.
        const std::vector<std::string> wings{"field/bat-1", "field/bat-2", "field/bat-3", "field/bat-2"};
        // Both looks use the same picture, as the flipbook has only one set of frames.
        bat.normalMissile = bat.darkModeMissile = wings.front();
        object.add<Flipbook>(bat.sprite, wings, kWingBeats);
        object.add<SketchLineParticle>(furnishDash).dist = kDashSpacing;
    };
}

}  // namespace skyrend
