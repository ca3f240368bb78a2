#pragma once

#include <string>
#include <vector>

#include "clip.h"

namespace skyrend::synth {

/// A finished clip and the name that the game loads it by.
struct Sound {
    std::string name;
    Clip clip;
};

/// Every sound of the game. All are in C, so that any two of them can ring together.
std::vector<Sound> composeSounds();

}  // namespace skyrend::synth
