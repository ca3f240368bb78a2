#pragma once

#include "engine/core/math.h"

namespace skyrend::ui {

/// Where an element sits in its parent: its centre is `position` away from the anchor, with y up.
struct Place {
    Vec2 anchor{};
    Vec2 position{};
    Vec2 size{};
    Vec2 stretch{};
};

constexpr Place centre(float x, float y, float width, float height) {
    return {{0, 0}, {x, y}, {width, height}};
}
constexpr Place top(float x, float y, float width, float height) {
    return {{0, 0.5F}, {x, y}, {width, height}};
}
constexpr Place bottom(float x, float y, float width, float height) {
    return {{0, -0.5F}, {x, y}, {width, height}};
}
constexpr Place left(float x, float y, float width, float height) {
    return {{-0.5F, 0}, {x, y}, {width, height}};
}
constexpr Place right(float x, float y, float width, float height) {
    return {{0.5F, 0}, {x, y}, {width, height}};
}

/// The whole parent, less a margin at each side.
constexpr Place inset(float leftMargin, float topMargin, float rightMargin, float bottomMargin) {
    return {{0, 0},
            {(leftMargin - rightMargin) / 2, (bottomMargin - topMargin) / 2},
            {-leftMargin - rightMargin, -topMargin - bottomMargin},
            {1, 1}};
}
constexpr Place fill(float margin = 0) {
    return inset(margin, margin, margin, margin);
}

}  // namespace skyrend::ui
