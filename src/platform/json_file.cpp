#include "platform/json_file.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace skyrend::platform {

nlohmann::ordered_json readJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    try {
        return nlohmann::ordered_json::parse(stream);
    } catch (const nlohmann::json::exception& error) {
        // The library's message opens with an error code in brackets, of no use to whoever edits the file.
        const std::string_view message = error.what();
        throw std::runtime_error(fmt::format("{}: {}", file.string(), message.substr(message.find(' ') + 1)));
    }
}

}  // namespace skyrend::platform
