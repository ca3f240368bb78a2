/*
 * Turns at either end before it sets the opacity and moves, so the way back is unseen from its
 * first frame; `x1` must lie below `x2`.
 */
#include "playfield/shine.h"

#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kSweepOpacity = 0.5F;

}  // namespace

void Shine::onStart() {
    object().position.x = x1;
}

void Shine::onUpdate() {
    float& x = object().position.x;
    if (x >= x2) returning_ = true;
    if (x <= x1) returning_ = false;
    object().opacity = returning_ ? 0 : kSweepOpacity;
    x = moveToward(x, returning_ ? x1 : x2, approachSpeed * engine().time().delta);
}

}  // namespace skyrend
