#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include <bit>

#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace skyrend {
namespace {

/// Where an object lies in the frame of a body, which turns with its object but knows no scale.
Transform placeOn(const Object& carrier, const Object& object) {
    if (&object == &carrier) return {.scale = carrier.scale};
    return placeOn(carrier, *object.parent()).then(object.localTransform());
}

}  // namespace

void Collider::onCreate() {
    body_ = object().getInParents<Body>();
    engine().physics().add(*this);
}

void Collider::onHide() {
    detach();
}

void Collider::beforeStep() {
    const Transform place = placeOn(body_->object(), object());
    if (fixture_ && place == attachedAt_) return;
    detach();
    attachedAt_ = place;

    const b2Vec2 centre{place.position.x, place.position.y};
    const Vec2 half = size_ * place.scale / 2.0F;
    b2CircleShape circle;
    circle.m_p = centre;
    circle.m_radius = radius_ * place.scale;
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, centre, -glm::radians(place.rotation));

    b2FixtureDef definition;
    definition.shape = radius_ > 0 ? static_cast<b2Shape*>(&circle) : &box;
    definition.isSensor = true;
    definition.filter.groupIndex = static_cast<std::int16_t>(-group);
    definition.userData.pointer = std::bit_cast<std::uintptr_t>(this);
    fixture_ = body_->body().CreateFixture(&definition);
}

// A body that is gone takes its fixtures with it.
void Collider::detach() {
    if (fixture_ && body_) body_->body().DestroyFixture(fixture_);
    fixture_ = nullptr;
}

}  // namespace skyrend
