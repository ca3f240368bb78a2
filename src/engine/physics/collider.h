#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/shape.h"

namespace skyrend {

class Body;

/// A shape that reports what it touches and pushes nothing. It needs a Body on its object or above it,
/// follows its object's place and scale, and is off while it is not live.
class Collider : public Component {
public:
    /// A circle, in the object's own units.
    explicit Collider(float radius) : radius_(radius) {}
    /// A box, in the object's own units.
    explicit Collider(Vec2 size) : size_(size) {}

    /// Colliders that share a group other than 0 never meet, which spares the work of pairing them.
    std::int16_t group = 0;

private:
    friend class Physics;

    void onCreate() override;
    void onHide() override;

    bool isOn() const;
    bool canMeet(const Collider& other) const;
    Shape shape() const;

    float radius_ = 0;
    Vec2 size_{};
    Handle<Body> body_;
};

}  // namespace skyrend
