#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace skyrend {

/// Moves an object that lies directly under the world's root, and carries its colliders.
///
/// The object's position is kept between the last two physics steps, so that it is smooth at any time
/// scale. Changing it moves the body; the object's rotation is the game's alone to set.
class Body : public Component {
public:
    explicit Body(float drag = 0, float mass = 1) : drag_(drag), mass_(mass) {}
    ~Body() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Acts during the coming physics step.
    void addForce(Vec2 force);

private:
    friend class Collider;
    friend class Physics;

    void onCreate() override;
    void onShow() override;
    void onHide() override;

    b2Body& body();
    void beforeStep();
    void placeObject(float shareOfStep);
    void takeOverMove();

    float drag_;
    float mass_;
    b2Body* body_ = nullptr;
    Vec2 before_{};
    Vec2 placed_{};
};

}  // namespace skyrend
