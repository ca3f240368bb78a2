#pragma once

#include <filesystem>

namespace skyrend::platform {

/// Finds the game's assets from where the running program is, installed or in a build folder.
/// Throws std::runtime_error if they are nowhere near it.
std::filesystem::path findAssetFolder();

}  // namespace skyrend::platform
