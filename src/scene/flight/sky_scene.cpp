/*
 * Builds the main camera with the sky, the Christmas lane and three particle effects as its
 * components and children, so that they go where it goes. The camera's CameraFollow gets a handle
 * to each of them, and to the two sets of clouds, which are built elsewhere. Effects are filed
 * there under their object names, so a name given in a builder is also the key for finding the
 * effect. Nothing here turns the effects or the lane off; their state is left to the code that
 * holds them.
 */
#include "competitions/christmas_lane.h"
#include "engine/effects/particles.h"
#include "engine/engine.h"
#include "flow/camera_follow.h"
#include "flow/camera_shake.h"
#include "flow/fireworks.h"
#include "flow/sky_layers.h"
#include "playfield/layers.h"
#include "playfield/scrollable_bg.h"
#include "scene/field/field_scene.h"
#include "scene/flight/flight_scene.h"

namespace skyrend {
namespace {

/// Wide enough around the view that what is born in it has faded in before the plane gets there.
constexpr Vec2 kAroundView{20, 30};
constexpr float kWind = 0.02F;

Object& buildCelebration(Object& camera) {
    Object& effect = camera.addChild("celebration");
    effect.add<Particles>(ParticleStyle{.picture = "fx/confetti",
                                        .burst = 150,
                                        .rate = 90,
                                        .area = kAroundView,
                                        .life = {2, 3},
                                        .speed = {0.3F, 1},
                                        .gravity = {0, -0.4F},
                                        .size = {0.18F, 0.3F},
                                        .spin = {-260, 260},
                                        .endColor = kWhite.withAlpha(0.1F),
                                        .tints = {rgb(0xFF5468), kWhite, rgb(0x4D8DFF)},
                                        .fadeIn = 0.12F},
                          layers::kSkyEffects);
    return effect;
}

// Fireworks sits on the outer object and both particle systems on the child, so the child can be
// moved to a new spot without moving the component's own object.
Object& buildFireworks(Object& camera) {
    Object& effect = camera.addChild("fireworks");
    Object& burst = effect.addChild("burst");
    auto& fireworks = effect.add<Fireworks>();
    // This style gives neither a rate nor a burst, and nor do the sparks. Fireworks holds both
    // systems by handle.
    fireworks.flash = burst.add<Particles>(ParticleStyle{.picture = "fx/glow",
                                                         .life = {0.5F, 0.5F},
                                                         .size = {2, 2},
                                                         .endSize = 2,
                                                         .startColor = kWhite.withAlpha(0.5F)},
                                           layers::kSkyEffects);
    fireworks.sparks = burst.add<Particles>(ParticleStyle{.picture = "fx/streak",
                                                          .life = {0.9F, 1.3F},
                                                          .speed = {2.5F, 5.5F},
                                                          .drag = 2.6F,
                                                          .size = {0.45F, 0.6F},
                                                          .endSize = 0.5F},
                                            layers::kSkyEffects);
    return effect;
}

// The same scheme as the confetti, with more of them: 110 a second for about 2.2 seconds settle
// near 240. No speed is given, and the long fade-in keeps new stars from popping up.
Object& buildStars(Object& camera) {
    Object& effect = camera.addChild("stars");
    effect.add<Particles>(ParticleStyle{.picture = "fx/star",
                                        .burst = 160,
                                        .rate = 110,
                                        .area = kAroundView,
                                        .life = {1.6F, 2.8F},
                                        .size = {0.14F, 0.42F},
                                        .spin = {-40, 40},
                                        .tints = {kWhite, rgb(0xCFE6FF), rgb(0xFFF3D0)},
                                        .fadeIn = 0.25F},
                          layers::kSkyEffects);
    return effect;
}

// The snow travels with the camera, so that it falls gently however fast the plane is.
Object& buildLane(Object& camera) {
    Object& lane = camera.addChild("christmasLane");
    lane.add<ChristmasLane>().layer = layers::kLane;
    // Straight down is 180, so 188 gives the fall a slight slant, and the spread varies it from
    // grain to grain. `attached` is what ties the snow to the camera.
    const ParticleStyle snow{.burst = 90,
                             .rate = 30,
                             .area = {12, 28},
                             .life = {3, 5},
                             .speed = {1.2F, 2.2F},
                             .direction = 188,
                             .spread = 24,
                             .size = {0.05F, 0.13F},
                             .startColor = kWhite.withAlpha(0.85F),
                             .fadeIn = 0.1F,
                             .attached = true};
    lane.add<Particles>(snow, layers::kLane);
    // The larger flakes start as a copy, so they share the area, life, slant and fade of the fine
    // snow, and a change to those above reaches both. What follows makes them fewer, faster and
    // bigger. They are drawn on the weather layer, not on the lane's own.
    ParticleStyle flakes = snow;
    flakes.picture = "fx/snowflake";
    flakes.burst = 24;
    flakes.rate = 8;
    flakes.speed = {2.4F, 3.6F};
    flakes.size = {0.25F, 0.45F};
    flakes.spin = {-70, 70};
    lane.add<Particles>(flakes, layers::kWeather);
    return lane;
}

}  // namespace

void buildSky(Engine& engine) {
    Object& camera = engine.world().addChild("MainCamera");
    camera.add<CameraShake>();
    auto& follow = camera.add<CameraFollow>(SkyTable::read(engine.data("skies")));
    // The sky must exist before ScrollableBG, which is given it on creation.
    follow.sky = camera.add<SkyLayers>();
    follow.sky->layer = layers::kSky;
    camera.add<ScrollableBG>(follow.sky, kWind);
    follow.normalClouds = buildNormalClouds(engine);
    follow.christmasClouds = buildChristmasClouds(engine);
    follow.christmasLane = buildLane(camera);
    // The loop files the effects as "celebration", "fireworks" and "stars". Renaming one of these
    // objects changes its key, and code that looks it up must change with it.
    for (Object* effect : {&buildCelebration(camera), &buildFireworks(camera), &buildStars(camera)}) {
        follow.effects[effect->name] = effect;
    }
}

}  // namespace skyrend
