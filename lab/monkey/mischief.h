#pragma once

#include <string>

#include "support/game_driver.h"

namespace skyrend::lab {

/// A new player's machine or a veteran's, in any language, look and size.
GameSetup randomSetup(std::uint64_t seed, Random& random);

/// Makes the network slow, dead, garbled or sound again, and says which.
std::string troubleNetwork(ScriptedHttp& http, Random& random);

}  // namespace skyrend::lab
