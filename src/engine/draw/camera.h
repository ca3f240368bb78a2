#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace skyrend {

/// Looks straight down on the world. Screen points are pixels from the bottom-left corner.
class Camera {
public:
    explicit Camera(Vec2 screenSize) : screenSize_(screenSize) {}

    Vec2 position{};
    Vec2 shake{};          ///< added to the position for drawing only
    float viewWidth = 10;  ///< world units across the screen
    Color background = kBlack;

    float pixelsPerUnit() const { return screenSize_.x / viewWidth; }
    /// The part of the world that is on screen.
    Rect view() const { return Rect::around(position, screenSize_ / pixelsPerUnit()); }
    Vec2 worldToScreen(Vec2 point) const { return (point - position) * pixelsPerUnit() + screenSize_ / 2.0F; }
    Vec2 screenToWorld(Vec2 point) const { return (point - screenSize_ / 2.0F) / pixelsPerUnit() + position; }

private:
    Vec2 screenSize_;
};

}  // namespace skyrend
