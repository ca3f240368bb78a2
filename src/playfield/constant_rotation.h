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

}  // namespace skyrend
