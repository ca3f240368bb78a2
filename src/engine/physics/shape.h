#pragma once

#include "engine/core/math.h"

namespace skyrend {

/// A circle or a box, somewhere in the world.
struct Shape {
    Transform place;
    float radius = 0;  ///< above 0 for a circle
    Vec2 size{};       ///< of a box

    /// A square that holds the shape however it is turned.
    Rect bounds() const;
    bool overlaps(const Shape& other) const;
};

}  // namespace skyrend
