/*
 * Places the joystick's knob each frame, or centres it when no finger steers.
 */
#include "flow/red_controller.h"

#include "engine/core/object.h"
#include "engine/engine.h"
#include "flow/controller.h"

namespace skyrend {

void RedController::onUpdate() {
    const Touch* touch = steeringTouch(engine().touches());
    if (!touch) {
        object().position = {};
        return;
    }
    // Undoing the parent's transform keeps the knob under the finger however the base is turned.
    const Vec2 finger = object().parent()->worldTransform().undo(engine().screenToInterface(touch->position));
    object().position = clampLength(finger, maxX);
}

void RedController::onHide() {
    object().position = {};
}

}  // namespace skyrend
