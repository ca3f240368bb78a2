#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"

namespace skyrend {

class Label;
struct PlaneStats;

/// Shows by how many percent a plane's speed, turn and rate of fire beat those of the base plane.
class StatPanel : public Component {
public:
    using Percentages = std::array<int, 3>;

    static Percentages percentagesOf(const PlaneStats& stats);

    std::array<Handle<Label>, 3> figures;
    std::vector<Handle<Object>> pictures;  ///< hidden for a plane that differs in nothing

    void show(const PlaneStats& stats) const;
};

}  // namespace skyrend
