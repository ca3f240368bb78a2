#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace skyrend {
class Random;
}  // namespace skyrend

namespace skyrend::lab {

/// Something that flies, as far as a pilot can tell.
struct Flyer {
    Vec2 position{};
    Vec2 course{0, 1};   ///< a unit vector
    float speed = 0;     ///< units a game second
    float turnRate = 0;  ///< radians a game second
};

/// The field as a pilot takes it in at one glance.
struct Sighting {
    Flyer plane;
    std::vector<Flyer> threats;
    std::vector<Vec2> flares;
    std::optional<Vec2> prize;  ///< the coin or pick-up most worth flying to
    bool wantsKills = false;
    bool wantsFlareKills = false;
};

/// Needs a plane. The threats are misjudged by up to `blur` units, and their speeds and turns in proportion.
Sighting glance(float blur, Random& random);

}  // namespace skyrend::lab
