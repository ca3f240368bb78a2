#pragma once

namespace skyrend {

enum class Axis { horizontal, vertical };

/// Which component of a Vec2 runs along the axis.
constexpr int componentOf(Axis axis) {
    return axis == Axis::horizontal ? 0 : 1;
}

}  // namespace skyrend
