#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// Sweeps its object, a white streak, from `x1` to `x2` at half opacity and brings it back unseen.
/// Runs in game time; put it under an object that clips its children.
class Shine : public Component {
public:
    Shine(float x1, float x2, float approachSpeed) : approachSpeed(approachSpeed), x1(x1), x2(x2) {}

    float approachSpeed;
    float x1;
    float x2;

private:
    void onStart() override;
    void onUpdate() override;

    bool returning_ = false;
};

}  // namespace skyrend
