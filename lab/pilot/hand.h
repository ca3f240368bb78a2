#pragma once

#include <optional>

#include "support/game_driver.h"

namespace skyrend::lab {

/// A pilot's two thumbs: one steers, in whichever scheme is set, and one taps buttons.
class Hand {
public:
    explicit Hand(GameDriver& game) : game_(game) {}
    Hand(const Hand&) = delete;
    Hand& operator=(const Hand&) = delete;
    ~Hand() { letGo(); }

    /// These act for the coming frame, and need a plane.
    void steerTo(float degrees);
    void slideTo(float x);

    /// Comes down on the button for the coming frame.
    void tap(const Object& button);
    void endTap();
    void letGo();

private:
    void touch(Vec2 point);
    void lift();

    GameDriver& game_;
    std::optional<Vec2> steering_;
    float slidTo_ = 0;
    bool tapping_ = false;
};

}  // namespace skyrend::lab
