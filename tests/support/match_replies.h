#pragma once

#include <string>
#include <vector>

namespace skyrend {

/// A reply to a match request: for each score one recorded game, which reaches it in its last second.
/// They are named "Rival 1" and so on, and fly the plane of their number.
std::string matchReply(const std::vector<int>& finalScores);

}  // namespace skyrend
