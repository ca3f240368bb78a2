/*
 * Moves the plane sideways at a capped speed while a side flag is set, during a first play only.
 */
#include "flow/xmas_controller.h"

#include "engine/engine.h"
#include "flow/plane.h"
#include "flow/save_manager.h"

namespace skyrend {
namespace {

constexpr float kSlideSpeed = 10;
constexpr float kSlideLimit = 3.5F;

}  // namespace

void XmasController::onUpdate() {
    if (!savedState().isFirstPlay || !Plane::instance) return;
    if (isLeft || isRight) {
        Object& player = Plane::instance->object();
        // With both flags set, left wins.
        const float target = isLeft ? kSlideLimit : -kSlideLimit;
        player.position.x = moveToward(player.position.x, target, kSlideSpeed * engine().time().delta);
        player.rotation = 0;
    }
    // Clears both flags on the primary touch's release, even if neither Remove method was called.
    if (engine().touches().primaryReleased) isLeft = isRight = false;
}

}  // namespace skyrend
