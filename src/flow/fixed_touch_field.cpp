/*
 * Follows the finger that last came down and, at each update, turns its movement since the
 * previous one into a drag.
 */
#include "flow/fixed_touch_field.h"

#include <algorithm>

#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr Vec2 kReferenceScreen{720, 1280};

}  // namespace

void FixedTouchField::onPointerDown(const PointerEvent& event) {
    Pressed = true;
    PointerId = event.finger;
    PointerOld = event.position;
}

void FixedTouchField::onPointerUp(const PointerEvent& event) {
    if (event.finger == PointerId) Pressed = false;
}

void FixedTouchField::onUpdate() {
    // Cleared first, so a frame without the finger reports no movement.
    TouchDist = {};
    const std::vector<Touch>& touches = engine().touches().down;
    const auto touch = std::ranges::find(touches, PointerId, &Touch::finger);
    if (!Pressed || touch == touches.end()) return;
    // On a screen 1440 wide, 100 across counts as 50.
    TouchDist = (touch->position - PointerOld) * kReferenceScreen / engine().screenSize();
    PointerOld = touch->position;
}

}  // namespace skyrend
