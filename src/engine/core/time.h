#pragma once

#include <cstdint>

namespace skyrend {

/// The engine's clocks. Game time runs at `scale` times real time.
struct Time {
    static constexpr float kPhysicsStep = 1.0F / 60;

    float scale = 1;
    float delta = 0;      ///< game seconds of this frame
    float realDelta = 0;  ///< real seconds of this frame, capped so that a stall is no jump
    double now = 0;       ///< game seconds since the start
    double realNow = 0;
    std::uint64_t frame = 0;
};

}  // namespace skyrend
