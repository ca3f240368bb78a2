#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// Turns its object clockwise, in game time.
class ConstantRotation : public Component {
public:
    explicit ConstantRotation(float degreesPerSecond = 90) : degreesPerSecond(degreesPerSecond) {}

    float degreesPerSecond;

private:
    void onUpdate() override;
};

/// Turns its object clockwise by the same angle in every frame, also while the game stands still.
class Rotator : public Component {
public:
    explicit Rotator(float degreesPerFrame) : degreesPerFrame(degreesPerFrame) {}

    float degreesPerFrame;

private:
    void onUpdate() override;
};

}  // namespace skyrend
