#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"

namespace skyrend {

/// Clouds scattered around the origin and sorted into square cells, so that a view touches only its own.
class CloudGrid {
public:
    struct Cloud {
        Vec2 position;
        std::uint8_t look;
    };

    CloudGrid() = default;
    /// Scatters them evenly through a ball and flattens it, which makes the middle the cloudiest.
    CloudGrid(int count, float radius, int looks, Random& random);

    /// Calls `visit` for every cloud within the area, and for a few near it.
    template <class Visit>
    void forEachNear(const Rect& area, Visit visit) const {
        if (clouds_.empty()) return;
        const glm::ivec2 low = cellAt(area.min);
        const glm::ivec2 high = cellAt(area.max);
        for (int row = low.y; row <= high.y; ++row) {
            const std::uint32_t end = cellStarts_[indexOf({high.x, row}) + 1];
            for (std::uint32_t i = cellStarts_[indexOf({low.x, row})]; i < end; ++i) visit(clouds_[i]);
        }
    }

private:
    glm::ivec2 cellAt(Vec2 point) const;
    int indexOf(glm::ivec2 cell) const { return cell.y * cellsAcross_ + cell.x; }

    float radius_ = 0;
    int cellsAcross_ = 0;
    std::vector<Cloud> clouds_;              // cell by cell, row by row
    std::vector<std::uint32_t> cellStarts_;  // and where the last one ends
};

}  // namespace skyrend
