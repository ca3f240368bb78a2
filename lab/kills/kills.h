#pragma once

#include <cstdint>

namespace skyrend::lab {

struct KillOptions {
    std::uint64_t seed = 1;
    int kills = 200;
};

/// Kills the game in the middle of play and purchases, checks what is left on disk each time, and returns
/// the exit status.
int runKills(const KillOptions& options);

}  // namespace skyrend::lab
