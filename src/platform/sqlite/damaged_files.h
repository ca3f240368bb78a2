#pragma once

#include <filesystem>
#include <optional>

namespace skyrend::platform {

/// Moves a damaged SQLite file and its logs to an unused name beside it, and gives that name; nothing if it
/// cannot be moved.
std::optional<std::filesystem::path> moveDatabaseAside(const std::filesystem::path& file);

}  // namespace skyrend::platform
