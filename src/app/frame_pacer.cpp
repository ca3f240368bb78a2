#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace skyrend {
namespace {

constexpr std::chrono::nanoseconds kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

}  // namespace

float FramePacer::awaitFrame() {
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    // A little lateness is made up for, so that the rate holds; a stall is not, so that no burst follows it.
    due_ = std::max(due_, now - kFrame / 2) + kFrame;
    return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

}  // namespace skyrend
