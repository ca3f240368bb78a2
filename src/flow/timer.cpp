/*
 * Adds each frame's time to the clock while a run is playing, and turns seconds into text by
 * looking up a format string by layout name.
 */
#include "flow/timer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/engine.h"
#include "flow/game_manager.h"

namespace skyrend {
namespace {

/// The items of a pattern: 0 minutes, 1 seconds, 2 tenths, 3 hundredths, 4 thousandths.
struct Layout {
    std::string_view name;
    std::string_view pattern;
};

// Patterns pick their items by number and may ignore the rest. Those without item 0 drop whole
// minutes: 65.25 in "00.0" gives "05:2".
constexpr std::array kLayouts{
    Layout{"0:00.000", "{0}:{1:02}.{4:03}"},
    Layout{"0:00.00", "{0}:{1:02}.{3:02}"},
    Layout{"0:00.0", "{0}:{1:02}.{2}"},
    Layout{"#0:00.000", "{0}:{1:02}.{4:03}"},
    Layout{"#0:00.00", "{0}:{1:02}.{3:02}"},
    Layout{"#0:00.0", "{0}:{1:02}.{2}"},
    Layout{"#0:00", "{0}:{1:02}"},
    Layout{"#00:00", "{0:02}:{1:02}"},
    Layout{"#00.000", "{1:02}:{4:03}"},
    Layout{"00.000", "{1:02}:{4:03}"},
    Layout{"00.00", "{1:02}:{3:02}"},
    Layout{"00.0", "{1:02}:{2}"},
    Layout{"#0.0", "{1}:{2}"},
};

int whole(float value) {
    return static_cast<int>(std::floor(value));
}

}  // namespace

void Timer::onLateUpdate() {
    if (isPlaying()) timer += engine().time().delta;
}

std::string Timer::FloatToTime(float toConvert, std::string_view format) {
    const auto layout = std::ranges::find(kLayouts, format, &Layout::name);
    if (layout == kLayouts.end()) return "error";

    // Cuts off and does not round. For 65.25 in "#0:00.00", the items used are 1 minute, 65 % 60 =
    // 5 seconds and fmod(6525, 100) = 25, giving "1:05.25".
    const auto fraction = [toConvert](float parts) { return whole(std::fmod(toConvert * parts, parts)); };
    return fmt::format(fmt::runtime(layout->pattern), whole(toConvert / 60), whole(toConvert) % 60,
                       fraction(10), fraction(100), fraction(1000));
}

}  // namespace skyrend
