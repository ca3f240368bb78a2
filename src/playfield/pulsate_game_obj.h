#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// Swings its object's scale between two bounds, in real time.
class PulsateGameObj : public Component {
public:
    explicit PulsateGameObj(float growthBound = 1.25F, float approachSpeed = 0.5F)
        : approachSpeed(approachSpeed), growthBound(growthBound) {}

    float approachSpeed;  ///< change of scale a second
    float growthBound;
    float shrinkBound = 1;

private:
    void onUpdate() override;

    float currentRatio_ = 1;
    bool shrinking_ = false;
};

}  // namespace skyrend
