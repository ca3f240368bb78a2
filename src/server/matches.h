#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/house_pilots.h"
#include "server/player.h"

namespace skyrend::server {

class Database;

/// A recorded game as it is handed out.
struct Opponent {
    std::string gameId;
    std::string country;
    RecordedGame game;
};

/// Keeps finished games and draws opponents from them.
class Matches {
public:
    /// Opponents are drawn from this many of the latest games, however many are stored.
    static constexpr int kRecentGames = 200;

    Matches(Database& database, HousePilots housePilots, std::uint32_t seed);

    void record(MatchKind kind, const Player& player, const RecordedGame& game);
    /// `count` different games that are not the player's own, or none if there are too few.
    std::vector<Opponent> draw(MatchKind kind, std::string_view playerId, std::size_t count);

private:
    std::vector<std::int64_t> recentGamesOfOthers(MatchKind kind, std::string_view playerId);
    Opponent load(std::int64_t id);
    void fillWithHousePilots(MatchKind kind, std::vector<Opponent>& opponents, std::size_t count);

    Database& database_;
    HousePilots housePilots_;
    std::mt19937 random_;
};

}  // namespace skyrend::server
