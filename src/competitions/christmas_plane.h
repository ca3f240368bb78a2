#pragma once

#include <vector>

#include "playfield/plane_layout.h"
#include "playfield/plane_stats.h"

namespace skyrend {

class DataNode;

/// One of the three planes of the Christmas mode. Its turn rate means nothing, as the lane has no turns.
struct ChristmasPlane {
    static constexpr int normalPlaneId = 0;
    static constexpr int coinsPlanelId = 1;
    static constexpr int vipPlanelId = 2;
    static constexpr std::size_t kCount = 3;

    /// In the order of their ids.
    static std::vector<ChristmasPlane> readAll(const DataNode& file);

    PlaneStats stats;
    PlaneLayout layout;
};

}  // namespace skyrend
