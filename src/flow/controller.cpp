/*
 * Settles which steering scheme and which finger count, and shows the joystick to match.
 */
#include "flow/controller.h"

#include <algorithm>

#include "engine/core/touches.h"
#include "flow/game_manager.h"
#include "text/settings.h"

namespace skyrend {

void Controller::ChangeController() const {
    MainController->setActive(isPlaying() && controlScheme() == Settings::kRotateSteering);
}

int controlScheme() {
    return Settings::instance ? Settings::instance->controllerIndex : Settings::kRotateSteering;
}

const Touch* steeringTouch(const Touches& touches) {
    const auto touch = std::ranges::find(touches.down, false, &Touch::overInterface);
    // The result points into `touches.down`, so it must not be kept once that list changes.
    return touch == touches.down.end() ? nullptr : &*touch;
}

}  // namespace skyrend
