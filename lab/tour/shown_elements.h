#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/game_driver.h"

namespace skyrend::lab {

/// How many of the pictures and labels at each path a moment of the game shows whole inside the screen.
using ShownElements = std::map<std::string, int>;

ShownElements shownElements(const GameDriver& game);

/// A line about each picture or label that the same moment shows fewer times inside the screen at the size
/// being walked than at the reference size: one hidden, drawn at no size or pushed off the screen there.
std::vector<std::string> lostElements(const ShownElements& reference, const ShownElements& walked,
                                      platform::PixelSize referenceSize, platform::PixelSize walkedSize);

}  // namespace skyrend::lab
