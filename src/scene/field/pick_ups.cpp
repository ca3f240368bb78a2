/*
 * Makes the templates of everything the plane can collect. One generic recipe gives an object its
 * body, collider and picture, and the component passed as Kind decides what the item is.
 */
#include "engine/draw/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "flow/switch_plane.h"
#include "playfield/layers.h"
#include "playfield/point.h"
#include "playfield/power_pick_ups.h"
#include "playfield/pulsate_game_obj.h"
#include "scene/field/field_templates.h"

namespace skyrend {
namespace {

constexpr float kCoinSize = 0.8F;
constexpr float kPickUpSize = 1;
// Wider than they look: brushing past one should be enough.
constexpr float kReach = 0.6F;
constexpr Vec2 kShadow{0.1F, -0.16F};

template <class Kind>
Template collectable(const char* name, const char* picture, float size) {
    // Name and picture are captured as bare pointers and must outlive the template, which the
    // literals used below do.
    return [=](Object& object) {
        object.name = name;
        object.add<Body>();
        object.add<Collider>(kReach);
        object.add<Kind>();
        // The picture sits on a child, so that the pulse scales the badge alone and leaves the
        // collider's reach at 0.6.
        Object& badge = object.addChild("badge");
        badge.add<Sprite>(picture, Vec2{size}, layers::kPickUps).shadowOffset = kShadow;
        badge.add<PulsateGameObj>(1.12F, 0.25F);
    };
}

template <class Kind>
Template pickUp(const char* picture) {
    return collectable<Kind>("PickUp", picture, kPickUpSize);
}

}  // namespace

Template coinTemplate() {
    return collectable<Point>("Coin", "field/coin", kCoinSize);
}

std::vector<Template> christmasPickUpTemplates() {
    return {pickUp<ImmortalityBonus>("field/pickup-shield"),
            pickUp<ExpandPlayerTrigger>("field/pickup-shockwave"),
            pickUp<FirePlayerBullets>("field/pickup-guns")};
}

// The ordinary set is the three Christmas pick-ups plus five more, eight in all. Adding one to the
// Christmas list therefore adds it here too.
std::vector<Template> pickUpTemplates() {
    std::vector<Template> all = christmasPickUpTemplates();
    all.insert(all.end(),
               {pickUp<AutoFlares>("field/pickup-flares"), pickUp<SpeedBooster>("field/pickup-booster"),
                pickUp<InvisiblePlane>("field/pickup-invisibility"),
                pickUp<LaserPlanePower>("field/pickup-laser"), pickUp<SwitchPlane>("field/pickup-switch")});
    return all;
}

}  // namespace skyrend
