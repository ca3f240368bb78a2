#pragma once

#include <cstdint>

namespace skyrend::lab {

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int seeds = 1;  ///< how many, counting up from `seed`
    int frames = 20'000;
};

/// Lets the monkey loose on each seed, reports what it found and reached, and returns the exit status.
int runMonkey(const MonkeyOptions& options);

}  // namespace skyrend::lab
