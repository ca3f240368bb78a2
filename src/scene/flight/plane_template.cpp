/*
 * Turns a bare object into a complete plane. furnishPlane adds the plane's own components and
 * links them to each other, then hangs the picture, trails, muzzles, special objects, power
 * effects and control switcher beneath them. The order counts: addPicture has to set
 * `switchPlaneGO` before addSpecialObjects uses it. planeTemplate only wraps this work for later,
 * so it runs anew for each object the template is applied to, while the lane controls are shared
 * by all those planes.
 */
#include "scene/flight/plane_template.h"

#include "engine/effects/trail.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "flow/controller2.h"
#include "flow/controller2_manager.h"
#include "flow/fixed_touch_field.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "playfield/layers.h"
#include "playfield/plane_layout.h"
#include "playfield/plane_properties.h"
#include "playfield/plane_sprite.h"
#include "playfield/tags.h"
#include "scene/flight/plane_fittings.h"

namespace skyrend {
namespace {

// In the plane's own units, but for the shadow, which falls the same way for all that flies.
constexpr float kHitRadius = 1.25F;  // inside the wing tips, so that a near miss is a miss
constexpr Vec2 kShadowOffset{0.2F, -0.32F};
constexpr Vec2 kRearMuzzle{0.45F, -1.84F};
constexpr Vec2 kLaneEndSize{60, 2};
constexpr float kLaneEndBehind = 15;

// The picture is a child, apart from the object that carries the body and the colliders, so what
// is done to the picture alone leaves those as they are.
void addPicture(Plane& plane, PlaneProperties& looks) {
    Object& picture = plane.object().addChild("picture");
    plane.switchPlaneGO = picture;
    looks.planeSprite = picture.add<PlaneSprite>("", Vec2{kPlaneCanvas}, layers::kPlane);
    looks.planeSprite->shadowOffset = kShadowOffset;
}

void addTrails(PlaneProperties& looks) {
    looks.trailGo = looks.object().addChild("trails");
    looks.trailGo->opacity = 0.8F;
    // The array in the properties sets how many trails there are. The opacity is set once, on
    // their common parent.
    for (Handle<Trail>& trail : looks.trails) {
        trail = looks.trailGo->addChild("trail").add<Trail>();
        trail->layer = layers::kTrails;
        trail->lifetime = 1.1F;
        trail->startWidth = 0.07F;
        trail->endWidth = 0.16F;
    }
}

void addRearMuzzles(PlaneProperties& looks) {
    float side = -1;
    // The sign flips after each muzzle: the first sits at x = -0.45, the second at 0.45. A third
    // would land on the first.
    for (Handle<Object>& muzzle : looks.drone2FirePoint) {
        muzzle = looks.object().addChild("muzzle");
        muzzle->position = {side * kRearMuzzle.x, kRearMuzzle.y};
        muzzle->rotation = 180;
        side = -side;
    }
}

// A wide bar that rides 15 units behind the plane, as its child. It is in the player's group, like
// the plane's own collider.
Object& addLaneEnd(Object& body) {
    Object& line = body.addChild(tags::kXmasBoundaryName);
    line.position = {0, -kLaneEndBehind};
    line.add<Collider>(kLaneEndSize).group = tags::kPlayerGroup;
    return line;
}

void addSwitcher(PlaneController& controller, Object& laneControls) {
    Object& controls = controller.object().addChild("controls");
    auto& switcher = controls.add<Controller2Manager>();
    switcher.plane = controller.object();
    switcher.xmasController = laneControls;
    switcher.controller2 = controls.addChild("controller2");
    switcher.controller2->add<Controller2>().player = controller;
    // The touch field is fetched, not made, so the lane controls must already carry one.
    controller.touchField = laneControls.get<FixedTouchField>();
}

void furnishPlane(Object& body, Object& laneControls) {
    body.name = "Plane";
    body.tag = tags::kPlayer;
    auto& plane = body.add<Plane>();
    auto& controller = body.add<PlaneController>();
    auto& looks = body.add<PlaneProperties>();
    looks.plane = plane;
    plane.controller = looks.planeController = controller;
    plane.properties = looks;

    controller.rigid = body.add<Body>();
    controller.planeColl = body.add<Collider>(kHitRadius);
    controller.planeColl->group = tags::kPlayerGroup;
    controller.xmasCollider = addLaneEnd(body);

    addPicture(plane, looks);
    addTrails(looks);
    addRearMuzzles(looks);
    addSpecialObjects(plane, looks);
    addPowerEffects(plane, looks);
    addSwitcher(controller, laneControls);
}

}  // namespace

// The handle is followed only when a plane is made, so the lane controls have to exist then, not
// just now.
Template planeTemplate(Object& laneControls) {
    return [controls = Handle<Object>(laneControls)](Object& body) { furnishPlane(body, *controls); };
}

}  // namespace skyrend
