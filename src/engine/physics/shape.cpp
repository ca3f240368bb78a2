/*
 * Tests shapes for overlap by building temporary Box2D shapes for each question, without a Box2D
 * world. The bounds serve to rule pairs out cheaply beforehand.
 */
#include "engine/physics/shape.h"

#include <box2d/box2d.h>

#include <variant>

namespace skyrend {
namespace {

using Geometry = std::variant<b2CircleShape, b2PolygonShape>;

Geometry geometryOf(const Shape& shape) {
    if (shape.radius > 0) {
        b2CircleShape circle;
        // The scale goes into the geometry because a Box2D transform carries only position and
        // rotation.
        circle.m_radius = shape.radius * shape.place.scale;
        return circle;
    }
    const Vec2 half = shape.size * shape.place.scale / 2.0F;
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    return box;
}

b2Transform toBox(const Transform& place) {
    // Rotations here are in degrees and grow clockwise; Box2D's are in radians and grow
    // counterclockwise, so 90 becomes about -1.57.
    return {{place.position.x, place.position.y}, b2Rot{-glm::radians(place.rotation)}};
}

}  // namespace

Rect Shape::bounds() const {
    // A box is measured by its diagonal: 3 by 4 gives a square of side 5.
    const float across = radius > 0 ? 2 * radius : glm::length(size);
    return Rect::around(place.position, Vec2{across * place.scale});
}

bool Shape::overlaps(const Shape& other) const {
    const auto test = [&](const b2Shape& mine, const b2Shape& theirs) {
        return b2TestOverlap(&mine, 0, &theirs, 0, toBox(place), toBox(other.place));
    };
    return std::visit(test, geometryOf(*this), geometryOf(other));
}

}  // namespace skyrend
