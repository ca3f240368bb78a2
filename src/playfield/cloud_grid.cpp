/*
 * Scatters the clouds once and stores them by a counting sort, so that neighbouring cells of a row
 * lie in one unbroken run of `clouds_`. A lookup then walks a single index range for each row that
 * it touches.
 */
#include "playfield/cloud_grid.h"

#include <algorithm>
#include <numeric>

namespace skyrend {
namespace {

constexpr float kCellSize = 16;

Vec2 flattenedPointInBall(Random& random) {
    for (;;) {
        const float x = random.number(-1, 1);
        const float y = random.number(-1, 1);
        const float height = random.number(-1, 1);
        if (x * x + y * y + height * height <= 1) return {x, y};
    }
}

}  // namespace

CloudGrid::CloudGrid(int count, float radius, int looks, Random& random)
    : radius_(radius),
      cellsAcross_(static_cast<int>(2 * radius / kCellSize) + 1),
      clouds_(count),
      cellStarts_(cellsAcross_ * cellsAcross_ + 1) {
    std::vector<Cloud> scattered(count);
    for (Cloud& cloud : scattered) {
        cloud = {flattenedPointInBall(random) * radius, static_cast<std::uint8_t>(random.integer(0, looks))};
        ++cellStarts_[indexOf(cellAt(cloud.position))];
    }
    // The sums mark the ends of the cells; filling each from its end leaves them marking the starts.
    std::partial_sum(cellStarts_.begin(), cellStarts_.end(), cellStarts_.begin());
    for (const Cloud& cloud : scattered) clouds_[--cellStarts_[indexOf(cellAt(cloud.position))]] = cloud;
}

// Points beyond the field are clamped to the border cells, so that an area reaching past it still
// gets usable indices. A radius of 800 makes 101 cells across, where -800 falls into cell 0 and 0
// into cell 50.
glm::ivec2 CloudGrid::cellAt(Vec2 point) const {
    const auto along = [this](float at) {
        return std::clamp(static_cast<int>((at + radius_) / kCellSize), 0, cellsAcross_ - 1);
    };
    return {along(point.x), along(point.y)};
}

}  // namespace skyrend
