/*
 * Turns objects frame by frame, by elapsed time or by a fixed step, and wraps the angle within 360
 * degrees.
 */
#include "playfield/constant_rotation.h"

#include <cmath>

#include "engine/engine.h"

namespace skyrend {

void ConstantRotation::onUpdate() {
    object().rotation = std::fmod(object().rotation + degreesPerSecond * engine().time().delta, 360.0F);
}

void Rotator::onUpdate() {
    object().rotation = std::fmod(object().rotation + degreesPerFrame, 360.0F);
}

}  // namespace skyrend
