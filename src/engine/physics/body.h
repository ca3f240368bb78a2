#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace skyrend {

/// Moves an object that lies directly under the world's root, and carries its colliders.
///
/// The object's position is kept between the last two physics steps, so that it is smooth at any time
/// scale. Changing it moves the body; the object's rotation is the game's alone to set.
class Body : public Component {
public:
    explicit Body(float drag = 0, float mass = 1) : drag_(drag), mass_(mass) {}

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity) { velocity_ = velocity; }
    /// Acts during the coming physics step.
    void addForce(Vec2 force);

private:
    friend class Collider;
    friend class Physics;

    void onCreate() override;

    void advance();
    void placeObject(float shareOfStep);
    void takeOverMove();

    float drag_;
    float mass_;
    Vec2 velocity_{};
    Vec2 before_{};  ///< where the last step began
    Vec2 after_{};   ///< and where it ended
    Vec2 placed_{};  ///< where the object was left, to notice when the game has moved it
};

}  // namespace skyrend
