#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// Lets no touch that comes down in the first moments after its object is shown press anything in it. A
/// screen that opens under a finger still busy with what came before, as a results screen under the thumb
/// that was steering, takes that finger's next tap for the player's answer otherwise.
class TouchGuard : public Component {
public:
    explicit TouchGuard(float seconds) : seconds_(seconds) {}

    /// Whether a touch that came down now would be refused.
    bool refuses() const;

protected:
    void onShow() override;

private:
    float seconds_;
    double shownAt_ = 0;
};

/// Whether a guard on the object or above it refuses the touches that come down now.
bool refusesTouches(const Object& object);

}  // namespace skyrend
