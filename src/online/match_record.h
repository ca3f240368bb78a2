#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrend {

inline constexpr std::size_t kMatchSeconds = 60;

/// A score at the end of each second of a match.
using SecondScores = std::array<int, kMatchSeconds>;

/// Another player's recorded game, to be flown against. Duels use the same record.
struct MatchRequestDetails {
    std::string gameid;
    std::string opponentname;
    std::string opponentcountry;
    int opponentplaneid = 0;
    int missileshit = 0;
    int totaldeaths = 0;
    std::string playercountrycode;  ///< in a reply's first record, the country of the player who asked
    SecondScores oppSecsScore{};
};

using MatchRecords = std::vector<MatchRequestDetails>;

/// The first `count` records of a reply; nothing if it cannot be read or has too few.
std::optional<MatchRecords> readMatchRecords(std::string_view reply, std::size_t count);

}  // namespace skyrend
