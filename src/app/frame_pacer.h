#pragma once

#include <chrono>

namespace skyrend {

/// Holds the frame loop to 60 frames a second, whether or not presenting waits for the display.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float awaitFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_ = Clock::now();
    Clock::time_point lastFrame_ = due_;
};

}  // namespace skyrend
