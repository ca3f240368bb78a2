#include "flow/rotate_flare_holder.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

// Degrees a second about the holder's own axes.
constexpr float kYaw = -60;
constexpr float kPitch = -30;
constexpr float kRoll = -12;

constexpr float kSpreadRate = 7;
constexpr float kGrowthWithHeight = 0.3F;

}  // namespace

// Every other flare lies above the others, so that the cluster stays full from whichever side it is seen.
void RotateFlareHolder::onCreate() {
    float side = 1;
    for (const auto& flare : object().children()) {
        const Vec2 at = std::exchange(flare->position, {});
        places_.emplace_back(at.x, side * glm::length(at) / 2, at.y);
        side = -side;
    }
}

void RotateFlareHolder::onUpdate() {
    const float delta = engine().time().delta;
    const auto turn = [delta](float rate, glm::vec3 axis) {
        return glm::angleAxis(glm::radians(rate * delta), axis);
    };
    attitude_ *= turn(kYaw, {0, 1, 0}) * turn(kPitch, {1, 0, 0}) * turn(kRoll, {0, 0, 1});
    age_ += delta;

    const float spread = 1 - std::exp(-kSpreadRate * age_);
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const glm::vec3 place = attitude_ * places_[i] * spread;
        Object& flare = *object().children()[i];
        flare.position = {place.x, place.z};
        flare.scale = 1 + place.y * kGrowthWithHeight;
    }
}

}  // namespace skyrend
