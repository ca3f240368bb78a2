#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"

class b2World;

namespace skyrend {

class Body;
class Collider;

/// Steps the bodies and tells objects, after each step, what they have begun to touch.
class Physics {
public:
    Physics();
    ~Physics();

    b2World& world() const { return *world_; }
    void add(Body& body);
    void add(Collider& collider);

    void step();
    /// Puts each body's object that share of the way from the step before last to the last.
    void placeObjects(float shareOfStep);

private:
    class ContactQueue;

    std::unique_ptr<ContactQueue> contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<Handle<Body>> bodies_;
    std::vector<Handle<Collider>> colliders_;
};

}  // namespace skyrend
