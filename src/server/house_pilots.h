#pragma once

#include <filesystem>
#include <vector>

#include "server/recorded_game.h"

namespace skyrend::server {

/// Games flown by the computer, which take the places in a match that real players leave empty.
struct HousePilots {
    /// Where the file lies within the asset folder.
    static constexpr const char* kAssetPath = "data/house_pilots.json";

    std::vector<RecordedGame> multiplayer;
    std::vector<RecordedGame> duels;

    /// A file that is missing or bad throws, naming the file, the entry and the fault.
    static HousePilots load(const std::filesystem::path& file);
    /// Writes one game a line.
    void write(const std::filesystem::path& file) const;
};

}  // namespace skyrend::server
