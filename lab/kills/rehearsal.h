#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/sqlite/preference_file.h"

namespace skyrend::lab {

/// A spree played to its end undisturbed: what the store held after each frame, and how long each took.
struct Rehearsal {
    /// Throws if a frame ends with a purchase half made.
    explicit Rehearsal(std::uint64_t seed);

    const platform::PreferenceValues& storeAfter(int framesDone) const;

    std::uint64_t seed;
    std::vector<std::chrono::nanoseconds> frameLengths;
    std::vector<int> savingFrames;
    std::vector<int> purchaseFrames;

private:
    std::map<int, platform::PreferenceValues> stores_;  ///< by the frames done, where it changed
};

}  // namespace skyrend::lab
