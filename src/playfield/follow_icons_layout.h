#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace skyrend {

class Object;

/// The closed path along the screen's edge on which the edge icons stand, and how they share it.
class EdgeRing {
public:
    /// Through the corners in turn, and from the last back to the first.
    explicit EdgeRing(std::vector<Vec2> corners);

    float length() const { return length_; }
    /// The point that lies this far along from the first corner.
    Vec2 at(float along) const;
    /// How far along lies the point of the ring that is nearest to this one.
    float along(Vec2 point) const;

    /// Where icons of this side stand: each as near to its wanted point as it can be, clear of the obstacles
    /// and of the icons before it, so that an icon slides along the edge past a button or another icon. An
    /// icon for which the ring has no room left stands where it wanted to.
    std::vector<Vec2> spread(std::span<const Vec2> wanted, std::span<const Rect> obstacles, float side) const;

private:
    /// The distances along at which the ring enters or leaves the area.
    void crossings(const Rect& area, std::vector<float>& out) const;

    std::vector<Vec2> corners_;
    std::vector<float> starts_;  ///< how far along each corner lies
    float length_ = 0;
};

/// The part of the interface that an object's own drawing covers, in interface units, as far as the objects
/// above it let it show; none while it is hidden, see-through or draws nothing.
std::optional<Rect> drawnArea(const Object& object);

}  // namespace skyrend
