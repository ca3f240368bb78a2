#pragma once

#include <span>

#include "lab/pilot/sighting.h"

namespace skyrend::lab {

/// What a pilot has made up their mind to do.
struct Plan {
    float steering = 0;     ///< the heading in degrees; in the Christmas lane, the x to slide to
    bool cornered = false;  ///< even this looks like a hit
};

/// Steering that is decided and still to be flown, for game seconds, before a new plan can take hold.
struct Commitment {
    float steering;
    float seconds;
};

/// Imagines the next seconds for a handful of manoeuvres and takes the best.
Plan planChase(const Sighting& sighting, std::span<const Commitment> committed);

/// Units a second at which a finger slides the plane across the Christmas lane.
inline constexpr float kSlideSpeed = 9;

Plan planLane(const Sighting& sighting, std::span<const Commitment> committed, float halfWidth);

}  // namespace skyrend::lab
