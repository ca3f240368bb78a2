#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

class Particles;

/// Sets off a burst of one colour, again and again, somewhere in view.
class Fireworks : public Component {
public:
    Handle<Particles> sparks;
    Handle<Particles> flash;  ///< on the same object as the sparks

private:
    void onShow() override { startRoutine(display()); }
    Routine display();
};

}  // namespace skyrend
