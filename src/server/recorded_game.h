#pragma once

#include <array>
#include <string>

namespace skyrend::server {

/// The values are stored in the database.
enum class MatchKind { multiplayer = 0, duel = 1 };

inline constexpr int kMatchSeconds = 60;

/// One flown match, as later players meet it.
struct RecordedGame {
    std::string name;
    int plane = 0;
    int missilesHit = 0;
    int deaths = 0;
    int finalScore = 0;
    std::array<int, kMatchSeconds> scores{};  ///< at the end of each second

    bool operator==(const RecordedGame&) const = default;
};

}  // namespace skyrend::server
