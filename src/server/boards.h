#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "server/board.h"
#include "server/place_index.h"

namespace skyrend::server {

class Database;
class Query;

/// The weekly boards: takes scores and says who stands where.
class Boards {
public:
    static constexpr int kPlacesShown = 50;

    explicit Boards(Database& database) : database_(database), places_(database) {}

    /// Adds the points on the events board; keeps the better score on the others. A post that names
    /// itself, and was taken already, counts no more.
    void post(Board board, std::int64_t week, const Player& player, int plane, int points,
              std::string_view postId = {});
    /// The top of the global list and, if the board has them, of the viewer's country, each followed
    /// by the viewer's own standing if that lies further down.
    std::vector<Standing> view(Board board, std::int64_t week, const Player& viewer);
    std::vector<Standing> top(const List& list);

private:
    std::optional<Entry> find(Board board, std::int64_t week, std::string_view playerId);
    void store(Board board, std::int64_t week, Entry& entry);

    Database& database_;
    PlaceIndex places_;
};

/// Reads the columns id, user, name, country, plane and score.
Entry readEntry(Query& row);

}  // namespace skyrend::server
