#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// The joystick's base, which turns so that its top points at the steering finger.
class RedControllerContainer : public Component {
private:
    void onUpdate() override;
};

}  // namespace skyrend
