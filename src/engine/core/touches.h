#pragma once

#include <vector>

#include "engine/core/math.h"

namespace skyrend {

/// A finger on the screen, or the mouse with its button down.
struct Touch {
    int finger = 0;
    Vec2 position{};             ///< pixels from the bottom-left corner of the screen
    bool overInterface = false;  ///< a button, panel or other pointer target lies under it
};

/// The player's input as it stands in this frame.
struct Touches {
    std::vector<Touch> down;  ///< in the order in which they came down
    bool primaryReleased = false;
    bool backKeyPressed = false;

    const Touch* primary() const { return down.empty() ? nullptr : &down.front(); }
};

}  // namespace skyrend
