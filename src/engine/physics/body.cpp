/*
 * Advances a body in fixed steps and places its object between the last two. Both first take over
 * any move that the game has made, which would otherwise be overwritten.
 */
#include "engine/physics/body.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace skyrend {

void Body::addForce(Vec2 force) {
    // Adds one step's worth of speed at once, so a lasting push must be added again before each
    // step.
    velocity_ += force / mass_ * Time::kPhysicsStep;
}

void Body::onCreate() {
    engine().physics().add(*this);
}

void Body::advance() {
    takeOverMove();
    before_ = after_;
    velocity_ *= 1 / (1 + Time::kPhysicsStep * drag_);
    after_ += velocity_ * Time::kPhysicsStep;
}

void Body::placeObject(float shareOfStep) {
    takeOverMove();
    placed_ = before_ + (after_ - before_) * shareOfStep;
    object().position = placed_;
}

void Body::takeOverMove() {
    const Vec2 moved = object().position - placed_;
    placed_ = object().position;
    // Both ends shift alike, so the object jumps at once instead of gliding, and its velocity is
    // unaffected.
    before_ += moved;
    after_ += moved;
}

}  // namespace skyrend
