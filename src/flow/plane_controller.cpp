/*
 * Flies the plane and steers it by whichever control scheme is set. The physics step turns the
 * heading into a velocity, so the joystick has to change just the rotation, while a drag moves the
 * plane sideways directly. In the menu, a plane that has flown too far up is put back below.
 */
#include "flow/plane_controller.h"

#include <algorithm>

#include "competitions/christmas_in_game_gui.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "flow/controller.h"
#include "flow/fixed_touch_field.h"
#include "flow/game_manager.h"
#include "flow/save_manager.h"
#include "text/settings.h"

namespace skyrend {
namespace {

constexpr float kSmallestPushSquared = 1e-10F;
constexpr float kDragPerUnit = 50;
constexpr float kMenuWrap = 1500;

}  // namespace

void PlaneController::onUpdate() {
    if (controlScheme() == Settings::kRotateSteering) RotatePlane();
    ResetPlanePosition();
}

// Late, so that the plane answers a drag in the very frame in which the field measures it.
void PlaneController::onLateUpdate() {
    if (controlScheme() == Settings::kDragSteering) DragPlane();
}

void PlaneController::MovePlane() {
    // Set afresh at every physics step, so a change of heading or of SpeedMultiplier takes effect
    // at the next one.
    rigid->setVelocity(object().forward() * SpeedMultiplier);
}

void PlaneController::RotatePlane() {
    const Controller& joystick = *Controller::instance;
    float& rotation = object().rotation;
    if (!joystick.MainController->isActive()) {
        rotation = 0;
        return;
    }
    const Vec2 push = joystick.stick->worldPosition() - joystick.center->worldPosition();
    // A push of almost no length has no usable direction, so the heading stays as it is.
    if (glm::dot(push, push) < kSmallestPushSquared || !steeringTouch(engine().touches())) return;
    // At 180 degrees a second and a frame of 1/60 second, the step is 3 degrees.
    rotation = turnToward(rotation, angleOf(push), steeringPower * engine().time().delta);
}

void PlaneController::DragPlane() {
    if (!touchField->Pressed) return;
    ChristmasInGameGUI& display = *ChristmasInGameGUI::instance;
    if (!savedState().isFirstPlay) display.StopTutorial();
    float& posX = object().position.x;
    // A drag of 100 moves the plane 2 units; the clamp keeps it within display.pos of the middle.
    posX = std::clamp(posX + touchField->TouchDist.x / kDragPerUnit, -display.pos, display.pos);
}

void PlaneController::ResetPlanePosition() {
    if (GameManager::instance->gameState == GameState::menu && object().position.y > kMenuWrap) {
        object().position = {0, -kMenuWrap};
    }
}

}  // namespace skyrend
