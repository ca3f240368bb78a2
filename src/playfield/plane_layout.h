#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace skyrend {

class DataNode;

/// The side of a plane's square picture, in the plane's own units.
inline constexpr float kPlaneCanvas = 4.8F;

/// The special object that is more than looks: it stops missiles.
inline constexpr const char* kBatwingShieldName = "batwingShield";

/// Something drawn over a plane's picture, such as a set of rotors.
struct PlanePart {
    static PlanePart read(const DataNode& entry);

    std::string picture;
    float size = 0;
    float spin = 0;  ///< degrees a second
    std::vector<Vec2> at;
};

/// Where a plane's attachments sit, in its own units. Of each pair the right one is given.
struct PlaneLayout {
    /// Whatever the entry leaves out keeps its default.
    static PlaneLayout read(const DataNode& entry);

    std::vector<std::string> shown;  ///< the special objects, by name
    float shownZ = 0;                ///< how far ahead they sit
    Vec2 trails{1.07F, 0.35F};
    Vec2 beams{1.07F, 0.35F};
    Vec2 exhausts{1.15F, -0.4F};
    std::optional<float> holders;  ///< how far ahead the holders of trails and beams sit
    Color trailColor = kWhite;
};

}  // namespace skyrend
