#pragma once

#include <string>

#include "platform/http.h"

namespace skyrend {

/// The fields that every post of a score to a board begins with.
platform::Form scoreForm(const std::string& userId, const std::string& playerName, int planeId, int score);

}  // namespace skyrend
