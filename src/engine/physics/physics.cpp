#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include <bit>
#include <utility>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace skyrend {

/// Holds contacts back until the step is over, when bodies may be made and unmade again.
class Physics::ContactQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        pairs_.emplace_back(colliderOf(*contact->GetFixtureA()), colliderOf(*contact->GetFixtureB()));
    }

    void deliver() {
        for (const auto& [first, second] : pairs_) {
            if (!first->isLive() || !second->isLive()) continue;
            Scene::contact(first->object(), second->object());
            Scene::contact(second->object(), first->object());
        }
        pairs_.clear();
    }

private:
    static Collider* colliderOf(b2Fixture& fixture) {
        return std::bit_cast<Collider*>(fixture.GetUserData().pointer);
    }

    std::vector<std::pair<Collider*, Collider*>> pairs_;
};

Physics::Physics()
    : contacts_(std::make_unique<ContactQueue>()), world_(std::make_unique<b2World>(b2Vec2_zero)) {
    world_->SetContactListener(contacts_.get());
    world_->SetAllowSleeping(false);
    world_->SetContinuousPhysics(false);
}

Physics::~Physics() = default;

void Physics::add(Body& body) {
    bodies_.emplace_back(body);
}

void Physics::add(Collider& collider) {
    colliders_.emplace_back(collider);
}

void Physics::step() {
    for (const auto& body : bodies_) {
        if (body && body->isLive()) body->beforeStep();
    }
    for (const auto& collider : colliders_) {
        if (collider && collider->isLive()) collider->beforeStep();
    }
    world_->Step(Time::kPhysicsStep, 0, 0);  // sensors leave nothing to solve
    contacts_->deliver();
}

void Physics::placeObjects(float shareOfStep) {
    const auto isGone = [](const auto& handle) { return !handle; };
    std::erase_if(bodies_, isGone);
    std::erase_if(colliders_, isGone);
    for (const auto& body : bodies_) {
        if (body->isLive()) body->placeObject(shareOfStep);
    }
}

}  // namespace skyrend
