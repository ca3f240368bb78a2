#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace skyrend {

/// x runs to the right and y up the screen, in the world (whose y is the ground's z) as in the interface.
/// Angles are degrees, clockwise from straight up.
using Vec2 = glm::vec2;

/// The unit vector that points along `degrees`.
Vec2 heading(float degrees);
float angleOf(Vec2 direction);
Vec2 rotated(Vec2 vector, float degrees);
/// The shortest turn from one angle to another, -180 to 180.
float turnBetween(float from, float to);
float turnToward(float from, float to, float maxDegrees);
float moveToward(float from, float to, float maxStep);
Vec2 clampLength(Vec2 vector, float maxLength);

/// Scales, turns, then moves a point from one frame of reference into another.
struct Transform {
    Vec2 position{};
    float rotation = 0;
    float scale = 1;

    Vec2 apply(Vec2 point) const { return position + rotated(point * scale, rotation); }
    Vec2 undo(Vec2 point) const { return rotated(point - position, -rotation) / scale; }
    Transform then(const Transform& inner) const {
        return {apply(inner.position), rotation + inner.rotation, scale * inner.scale};
    }
};

/// An upright rectangle.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }
    Vec2 centre() const { return (min + max) / 2.0F; }
    Vec2 size() const { return max - min; }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
};

}  // namespace skyrend
