#pragma once

#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/shape.h"

namespace skyrend {

class Body;
class Collider;

/// Steps the bodies and tells objects, after each step, what they have begun to touch.
///
/// Nothing in the game pushes anything else, so there is no solver: bodies coast, and shapes are tested
/// for overlap.
class Physics {
public:
    void add(Body& body);
    void add(Collider& collider);
    /// Whatever the collider touches from now on is a new contact.
    void forgetContactsOf(const Collider& collider);

    void step();
    /// Puts each body's object that share of the way from the step before last to the last.
    void placeObjects(float shareOfStep);

private:
    struct Placed {
        Collider* collider;
        Shape shape;
        Rect bounds;
    };
    using Contact = std::pair<Handle<Collider>, Handle<Collider>>;

    void placeShapes();
    std::vector<Contact> findContacts() const;
    bool isOngoing(const Contact& contact) const;

    std::vector<Handle<Body>> bodies_;
    std::vector<Handle<Collider>> colliders_;
    std::vector<Placed> placed_;     ///< from left to right
    std::vector<Contact> contacts_;  ///< as of the last step
};

}  // namespace skyrend
