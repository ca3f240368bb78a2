#pragma once

#include "engine/draw/drawable.h"

namespace skyrend {

/// Marks out the Christmas lane: a paler band of sky between two strings of lights.
class ChristmasLane : public Drawable {
public:
    /// How far the middle of the plane, and of all that it meets, may be from the middle of the lane.
    static constexpr float kHalfWidth = 3.5F;

    void draw(Painter& painter, DrawContext& context) override;
};

}  // namespace skyrend
