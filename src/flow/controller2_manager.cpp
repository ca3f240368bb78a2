#include "flow/controller2_manager.h"

#include "flow/controller.h"
#include "flow/game_manager.h"
#include "text/settings.h"

namespace skyrend {

void Controller2Manager::ChangeController() const {
    const int scheme = controlScheme();
    const bool halves = scheme == Settings::kTouchHalves;
    controller2->setActive(isPlaying() && halves);
    xmasController->setActive(isPlaying() && !halves && scheme != Settings::kRotateSteering);
    if (!isPlaying()) plane->rotation = 0;
}

// The lane's controls lie in the interface, so they would outlast the plane.
void Controller2Manager::DestroyController() const {
    xmasController->setActive(false);
    object().destroy();
}

}  // namespace skyrend
