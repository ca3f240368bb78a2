#pragma once

#include <array>

#include "engine/core/math.h"
#include "platform/bitmap.h"

namespace skyrend {

/// Shapes that hold all that shows of a bitmap, so that its clear margins and middle need not be filled.
/// Their points are places in the texture, clockwise from the top left.
struct Outline {
    std::array<Vec2, 4> box{};
    std::array<Vec2, 8> octagon{};  ///< the box less its clear corners
    float cornerShare = 0;          ///< of the whole bitmap, that the octagon spares over the box
    std::array<Vec2, 8> hole{};     ///< a smaller octagon in the middle, in which nothing shows
    float holeShare = 0;            ///< of the whole bitmap, that the hole takes

    static Outline of(const platform::Bitmap& bitmap);
};

}  // namespace skyrend
