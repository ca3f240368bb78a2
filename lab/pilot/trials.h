#pragma once

#include <string>

namespace skyrend::lab {

struct TrialOptions {
    std::string only;  ///< straight, survival, christmas, matches or career; all when empty
    int seeds = 20;
    float reactionSeconds = 0.25F;
    std::string plane;  ///< the first plane when empty
    int firstLevel = 1;
    int lastLevel = 100;
    std::string housePilotsFile;  ///< where to record the house pilots, in place of any series
};

/// Flies many runs and prints how they went. The exit status tells whether every level was won at least once.
int runTrials(const TrialOptions& options);

}  // namespace skyrend::lab
