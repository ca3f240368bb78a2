#pragma once

#include "engine/core/object.h"
#include "engine/physics/body.h"

namespace skyrend {

/// Launches a bullet, whose object has a Body, the way it points.
class MovePlayerBullets : public Component {
public:
    explicit MovePlayerBullets(float speed) : speed(speed) {}

    float speed;

private:
    void onCreate() override { object().get<Body>()->setVelocity(object().forward() * speed); }
};

}  // namespace skyrend
