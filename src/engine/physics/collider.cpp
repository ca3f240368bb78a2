#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace skyrend {
namespace {

/// Where an object lies when its carrier is at `position`.
Transform placeOn(const Object& carrier, Vec2 position, const Object& object) {
    if (&object == &carrier) return {position, carrier.rotation, carrier.scale};
    return placeOn(carrier, position, *object.parent()).then(object.localTransform());
}

}  // namespace

void Collider::onCreate() {
    body_ = object().getInParents<Body>();
    engine().physics().add(*this);
}

void Collider::onHide() {
    engine().physics().forgetContactsOf(*this);
}

bool Collider::isOn() const {
    return isLive() && body_->isLive();
}

bool Collider::canMeet(const Collider& other) const {
    return (group == 0 || group != other.group) && body_ != other.body_;
}

// At the start of the step, so that no contact is reported before it has been seen.
Shape Collider::shape() const {
    return {placeOn(body_->object(), body_->before_, object()), radius_, size_};
}

}  // namespace skyrend
