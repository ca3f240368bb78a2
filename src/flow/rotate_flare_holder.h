#pragma once

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/component.h"

namespace skyrend {

/// Tumbles a cluster of flares, its object's children, as a ball that is seen from above.
class RotateFlareHolder : public Component {
private:
    void onCreate() override;
    void onUpdate() override;

    std::vector<glm::vec3> places_;
    glm::quat attitude_{1, 0, 0, 0};
    float age_ = 0;
};

}  // namespace skyrend
