#pragma once

#include "engine/core/component.h"

namespace skyrend {

class Missile;

/// Keeps its object's Particles at a missile's nozzle, and lets the smoke drift on when the missile is gone.
class MissileSmoke : public Component {
public:
    MissileSmoke(Handle<Missile> missile, float nozzleBehind)
        : missile_(std::move(missile)), nozzleBehind_(nozzleBehind) {}

private:
    void onUpdate() override;

    Handle<Missile> missile_;
    float nozzleBehind_;
};

}  // namespace skyrend
