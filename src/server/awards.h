#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "server/board.h"

namespace skyrend::server {

class Boards;
class Database;

/// The prizes of ended weeks. They are drawn up by the first request that looks, so no scheduler runs.
class Awards {
public:
    Awards(Database& database, Boards& boards) : database_(database), boards_(boards) {}

    /// The player's oldest unpaid award; the id of its entry is the award's own.
    std::optional<Standing> unpaid(Board board, std::int64_t thisWeek, std::string_view playerId);
    /// Marks an award as paid, and tells whether it is. False if it is someone else's or of another board;
    /// a claim that is made again is answered as the first was.
    bool pay(Board board, std::int64_t awardId, std::string_view playerId);

private:
    std::optional<std::int64_t> weekToAward(Board board, std::int64_t thisWeek);
    std::vector<List> listsOf(Board board, std::int64_t week);
    void award(Board board, std::int64_t week);

    Database& database_;
    Boards& boards_;
};

}  // namespace skyrend::server
