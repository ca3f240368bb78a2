#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace skyrend {

class PlaneController;

/// Steering by halves: a touch on the right of the screen turns the plane right, one on the left turns it
/// left.
class Controller2 : public Component {
public:
    Handle<PlaneController> player;

    /// One frame of turning: to the right for +1, to the left for -1.
    void Rotate(float dir) const;

private:
    void onUpdate() override;
};

}  // namespace skyrend
