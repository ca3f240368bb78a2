/*
 * Does the angle and vector sums for a compass-like system, with 0 up and 90 to the right.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace skyrend {

Vec2 heading(float degrees) {
    const float radians = glm::radians(degrees);
    // Sine gives x because angles start from up: 90 degrees yields (1, 0).
    return {std::sin(radians), std::cos(radians)};
}

float angleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

Vec2 rotated(Vec2 vector, float degrees) {
    if (degrees == 0) return vector;
    const Vec2 up = heading(degrees);
    return {vector.x * up.y + vector.y * up.x, vector.y * up.y - vector.x * up.x};
}

float turnBetween(float from, float to) {
    // From 350 to 10 the difference of -340 becomes 20, the short way round.
    return std::remainder(to - from, 360.0F);
}

float turnToward(float from, float to, float maxDegrees) {
    return std::remainder(from + std::clamp(turnBetween(from, to), -maxDegrees, maxDegrees), 360.0F);
}

float moveToward(float from, float to, float maxStep) {
    // Landing on the target within one step prevents overshooting.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec2 clampLength(Vec2 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

}  // namespace skyrend
