/*
 * Furnishes bare objects as the two things the player's plane lets go: a turning cluster of flares
 * and a bullet. Both get a name and an equal tag, a body and a collider in the player's group.
 * They differ in what is added next: the flare gets a holder with six burning lights, the bullet a
 * mover and a single picture.
 */
#include "scene/flight/weapon_templates.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/effects/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "flow/rotate_flare_holder.h"
#include "playfield/layers.h"
#include "playfield/move_player_bullets.h"
#include "playfield/tags.h"

namespace skyrend {
namespace {

constexpr int kFlaresInCluster = 6;
constexpr float kClusterRadius = 0.8F;
constexpr float kFlareReach = 1.1F;

constexpr float kBulletSpeed = 18;
/// Longer than a bullet and a missile close in during one physics step, so that neither slips past.
constexpr Vec2 kBulletShape{0.24F, 0.7F};

// Smoke goes on the trails' layer, sparks and the flare's picture on the flares' own. None of it
// has a collider, as one on the cluster serves for all.
void addBurningFlare(Object& holder, Vec2 at) {
    Object& flare = holder.addChild("flare");
    flare.position = at;
    flare.add<Particles>(ParticleStyle{.picture = "fx/puff",
                                       .rate = 9,
                                       .life = {0.6F, 0.9F},
                                       .speed = {0.1F, 0.4F},
                                       .size = {0.25F, 0.35F},
                                       .endSize = 2.2F,
                                       .spin = {-60, 60},
                                       .startColor = rgb(0xFFD9A8, 0.55F)},
                         layers::kTrails);
    flare.add<Particles>(ParticleStyle{.picture = "fx/streak",
                                       .burst = 3,
                                       .rate = 14,
                                       .life = {0.25F, 0.45F},
                                       .speed = {1.2F, 2.6F},
                                       .drag = 3,
                                       .size = {0.18F, 0.3F},
                                       .startColor = rgb(0xFFF1B8),
                                       .endColor = rgb(0xFF7A1F, 0)},
                         layers::kFlares);
    flare.add<Sprite>("field/flare", Vec2{0.7F}, layers::kFlares);
}

}  // namespace

void furnishFlare(Object& flare) {
    flare.name = flare.tag = tags::kFlares;
    flare.add<Body>();
    // The circle reaches 1.1 from the middle and the flares stand at 0.8, so it passes 0.3 beyond
    // their centres. Raise the reach along with the cluster's radius.
    flare.add<Collider>(kFlareReach).group = tags::kPlayerGroup;
    // The turning is done on this child, so the body and its collider are not turned with the
    // lights.
    Object& holder = flare.addChild("holder");
    holder.add<RotateFlareHolder>();
    for (int i = 0; i < kFlaresInCluster; ++i) {
        // Six flares stand 60 degrees apart, at 0, 60 and so on to 300. The full 360 is never
        // reached, so none doubles the first.
        addBurningFlare(holder, heading(360.0F * static_cast<float>(i) / kFlaresInCluster) * kClusterRadius);
    }
}

void furnishBullet(Object& bullet) {
    bullet.name = bullet.tag = tags::kPlayerBullets;
    bullet.add<Body>();
    bullet.add<Collider>(kBulletShape).group = tags::kPlayerGroup;
    bullet.add<MovePlayerBullets>(kBulletSpeed);
    // The picture's side is the collider's length, 0.7, so changing the shape resizes the picture
    // too.
    bullet.add<Sprite>("field/bullet", Vec2{kBulletShape.y}, layers::kBullets);
}

}  // namespace skyrend
