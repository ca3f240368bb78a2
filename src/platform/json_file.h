#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace skyrend::platform {

/// Throws std::runtime_error with one line that names the file and what is wrong with it.
nlohmann::ordered_json readJsonFile(const std::filesystem::path& file);

}  // namespace skyrend::platform
