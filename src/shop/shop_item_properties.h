#pragma once

#include "engine/core/component.h"
#include "playfield/plane_stats.h"

namespace skyrend {

/// The flying half of a catalogue plane.
class ShopItemProperties : public Component, public PlaneStats {
public:
    ShopItemProperties(int planeId, PlaneStats stats) : PlaneStats(std::move(stats)), planeId(planeId) {}

    int planeId;  ///< how the server and other players know the plane
};

}  // namespace skyrend
