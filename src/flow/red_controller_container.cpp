/*
 * Turns the base toward the steering finger each frame, and keeps the last angle when no finger
 * steers.
 */
#include "flow/red_controller_container.h"

#include "engine/core/object.h"
#include "engine/engine.h"
#include "flow/controller.h"

namespace skyrend {

void RedControllerContainer::onUpdate() {
    const Touch* touch = steeringTouch(engine().touches());
    if (!touch) return;
    object().rotation = angleOf(engine().screenToInterface(touch->position) - object().worldPosition());
}

}  // namespace skyrend
