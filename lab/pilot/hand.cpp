/*
 * Turns steering decisions into presses, moves and releases of two separate fingers. Both steering
 * methods end in touch(), which remembers the finger's last point so that a held finger is moved
 * instead of pressed again.
 */
#include "lab/pilot/hand.h"

#include <cmath>

#include "flow/controller.h"
#include "flow/plane.h"
#include "lab/pilot/planner.h"
#include "text/settings.h"

namespace skyrend::lab {
namespace {

constexpr int kSteeringFinger = 0;
constexpr int kTappingFinger = 1;
constexpr float kStickPush = 30;
constexpr float kHalfAside = 80;
constexpr float kNearEnough = 3;  // degrees
// Interface units of drag for each unit across the lane.
constexpr float kDragPerUnit = 25;

}  // namespace

void Hand::steerTo(float degrees) {
    if (Settings::instance->controllerIndex == Settings::kRotateSteering) {
        return touch(Controller::instance->center->worldPosition() + heading(degrees) * kStickPush);
    }
    const float turn = turnBetween(Plane::instance->object().rotation, degrees);
    if (std::abs(turn) < kNearEnough) return lift();
    // Only the direction of the turn counts: 10 or 90 degrees to the same side both press 80 units
    // from the middle.
    touch({std::copysign(kHalfAside, turn), 0});
}

void Hand::slideTo(float x) {
    const float stride = kSlideSpeed * GameDriver::kFrameSeconds;
    // A fresh touch starts at the plane's own x; after that the point moves at most one stride a
    // frame, however far away x is.
    slidTo_ = steering_ ? moveToward(slidTo_, x, stride) : Plane::instance->object().position.x;
    touch({slidTo_ * kDragPerUnit, 0});
}

void Hand::tap(const Object& button) {
    game_.press(button.worldPosition(), kTappingFinger);
    tapping_ = true;
}

void Hand::endTap() {
    // The flag is cleared as it is read, so a second call releases nothing.
    if (std::exchange(tapping_, false)) game_.release(kTappingFinger);
}

void Hand::letGo() {
    endTap();
    lift();
}

void Hand::touch(Vec2 point) {
    if (!steering_) game_.press(point, kSteeringFinger);
    if (steering_ && point != *steering_) game_.moveTo(point, kSteeringFinger);
    steering_ = point;
}

void Hand::lift() {
    if (std::exchange(steering_, std::nullopt)) game_.release(kSteeringFinger);
}

}  // namespace skyrend::lab
