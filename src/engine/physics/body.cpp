#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace skyrend {
namespace {

Vec2 toVec(b2Vec2 vector) {
    return {vector.x, vector.y};
}

b2Vec2 toBox(Vec2 vector) {
    return {vector.x, vector.y};
}

}  // namespace

Body::~Body() {
    if (body_) body_->GetWorld()->DestroyBody(body_);
}

Vec2 Body::velocity() const {
    return body_ ? toVec(body_->GetLinearVelocity()) : Vec2{};
}

void Body::setVelocity(Vec2 velocity) {
    body().SetLinearVelocity(toBox(velocity));
}

// As a change of velocity, since a body whose fixtures are all massless sensors does not feel forces.
void Body::addForce(Vec2 force) {
    setVelocity(velocity() + force / mass_ * Time::kPhysicsStep);
}

void Body::onCreate() {
    engine().physics().add(*this);
}

void Body::onShow() {
    body().SetEnabled(true);
}

void Body::onHide() {
    body().SetEnabled(false);
}

// Made on first use, so that it does not matter which of an object's components is created first.
b2Body& Body::body() {
    if (!body_) {
        before_ = placed_ = object().position;
        b2BodyDef definition;
        definition.type = b2_dynamicBody;  // two kinematic sensors never touch
        definition.position = toBox(placed_);
        definition.linearDamping = drag_;
        definition.fixedRotation = true;
        body_ = engine().physics().world().CreateBody(&definition);
    }
    return *body_;
}

void Body::beforeStep() {
    takeOverMove();
    const float angle = -glm::radians(object().rotation);
    if (angle != body_->GetAngle()) body_->SetTransform(body_->GetPosition(), angle);
    before_ = toVec(body_->GetPosition());
}

void Body::placeObject(float shareOfStep) {
    takeOverMove();
    placed_ = before_ + (toVec(body_->GetPosition()) - before_) * shareOfStep;
    object().position = placed_;
}

void Body::takeOverMove() {
    const Vec2 moved = object().position - placed_;
    if (moved == Vec2{}) return;
    placed_ = object().position;
    before_ += moved;
    body_->SetTransform(body_->GetPosition() + toBox(moved), body_->GetAngle());
}

}  // namespace skyrend
