#include "platform/sqlite/damaged_files.h"

#include <fmt/core.h>

namespace skyrend::platform {

namespace fs = std::filesystem;

namespace {

fs::path unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!fs::exists(name)) return name;
    }
}

}  // namespace

std::optional<fs::path> moveDatabaseAside(const fs::path& file) {
    const fs::path aside = unusedNameBeside(file);
    // The log goes first: left behind, it would be played into the next database.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        const fs::path piece = file.string() + suffix;
        std::error_code error;
        if (fs::exists(piece)) fs::rename(piece, aside.string() + suffix, error);
        if (error) return std::nullopt;
    }
    return aside;
}

}  // namespace skyrend::platform
