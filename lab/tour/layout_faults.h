#pragma once

#include <string>
#include <vector>

#include "support/game_driver.h"

namespace skyrend::lab {

/// A line about each shown label that reaches outside the button or panel that it is written on, and about
/// each button within reach that something drawn after it covers in part: a word, a badge, an edge icon.
std::vector<std::string> misplacedElements(const GameDriver& game);

}  // namespace skyrend::lab
