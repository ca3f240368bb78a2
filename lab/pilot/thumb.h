#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "support/game_driver.h"

namespace skyrend::lab {

/// Where a thumb that steers again may land: the joystick's circle and a finger's width around it.
struct ThumbZone {
    Vec2 centre;
    float radius;

    /// The point of the area nearest the joystick's middle, where the thumb meets it first.
    Vec2 nearestIn(const Rect& area) const { return glm::clamp(centre, area.min, area.max); }
    bool reaches(const Rect& area) const { return glm::length(centre - nearestIn(area)) <= radius; }
};

ThumbZone thumbZone();

/// Where the button takes touches, its margin included.
Rect hitArea(const Button& button);

/// The shown controls of the screen that such a thumb could touch.
std::vector<Object*> controlsInReach(GameDriver& game, std::string_view screen, const ThumbZone& zone);

}  // namespace skyrend::lab
