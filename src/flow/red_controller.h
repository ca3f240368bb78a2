#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// The joystick's knob: under the steering finger, or on the base's rim in its direction.
class RedController : public Component {
public:
    explicit RedController(float maxX) : maxX(maxX) {}

    float maxX;  ///< how far it travels, in the base's units

private:
    void onUpdate() override;
    void onHide() override;
};

}  // namespace skyrend
