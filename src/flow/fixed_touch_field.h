#pragma once

#include "engine/core/math.h"
#include "engine/ui/pointer_target.h"

namespace skyrend {

/// Measures the drag of the finger that came down on it.
class FixedTouchField : public PointerTarget {
public:
    Vec2 TouchDist{};  ///< this frame's movement, as if the screen were 720 by 1280
    bool Pressed = false;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    void onHide() override { Pressed = false; }
    void onUpdate() override;

    Vec2 PointerOld{};
    int PointerId = 0;
};

}  // namespace skyrend
