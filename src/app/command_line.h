#pragma once

#include <filesystem>
#include <optional>

#include "platform/bitmap.h"

namespace skyrend {

/// The flags that the game was started with.
struct CommandLine {
    std::filesystem::path dataFolder;    ///< empty for the user's own
    std::filesystem::path settingsFile;  ///< empty for the data folder's, which need not exist
    std::optional<platform::PixelSize> size;
    bool verbose = false;

    /// Gives nothing once it has answered --help or --version. Throws std::runtime_error for a bad flag.
    static std::optional<CommandLine> parse(int count, const char* const* arguments);
};

}  // namespace skyrend
