#include "flow/controller2.h"

#include <cmath>

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/plane_controller.h"

namespace skyrend {
namespace {

constexpr float kShareOfTurnRate = 0.8F;

}  // namespace

// A paused game needs no test of its own: its frames last no game time.
void Controller2::onUpdate() {
    const Touch* touch = engine().touches().primary();
    if (!touch || !isPlaying()) return;
    const float middle = std::floor(engine().screenSize().x / 2);
    Rotate(glm::sign(touch->position.x - middle));
}

void Controller2::Rotate(float dir) const {
    if (!player) return;
    player->object().rotation += dir * player->steeringPower * engine().time().delta * kShareOfTurnRate;
}

}  // namespace skyrend
