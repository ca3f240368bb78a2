/*
 * Draws up the prizes of ended weeks on demand and hands them out one at a time. A look for an
 * unpaid award first settles the board's earlier weeks that are still open, copying the winners of
 * the ranked lists into the awards table, and then reads the player's oldest unpaid row. The flags
 * `awarded` and `paid` live in the database, so they hold across requests and processes.
 */
#include "server/awards.h"

#include "server/boards.h"
#include "server/database.h"

namespace skyrend::server {

std::optional<Standing> Awards::unpaid(Board board, std::int64_t thisWeek, std::string_view playerId) {
    // Each round leaves its week flagged as awarded, so the next search finds a later one and the
    // loop ends.
    while (const auto week = weekToAward(board, thisWeek)) {
        // The claim on the week and its award rows commit together: if an insert throws, the week
        // is open again for the next look.
        database_.transaction([&] { award(board, *week); });
    }
    Query row = database_.query(
        "SELECT id, user, name, country, plane, score, national, place, coins FROM awards "
        "WHERE board = ? AND user = ? AND paid = 0 ORDER BY id LIMIT 1",
        board, playerId);
    if (!row.next()) return std::nullopt;
    return Standing{readEntry(row), row.read<bool>(), row.read<int>(), row.read<int>()};
}

bool Awards::pay(Board board, std::int64_t awardId, std::string_view playerId) {
    if (database_.run("UPDATE awards SET paid = 1 WHERE id = ? AND board = ? AND user = ? AND paid = 0",
                      awardId, board, playerId) == 1) {
        return true;
    }
    // The answer to the first claim may never have arrived, so its owner hears the same again.
    Query paid = database_.query("SELECT 1 FROM awards WHERE id = ? AND board = ? AND user = ?", awardId,
                                 board, playerId);
    return paid.next();
}

std::optional<std::int64_t> Awards::weekToAward(Board board, std::int64_t thisWeek) {
    Query row = database_.query(
        "SELECT week FROM weeks WHERE board = ? AND week < ? AND awarded = 0 ORDER BY week LIMIT 1", board,
        thisWeek);
    if (!row.next()) return std::nullopt;
    return row.read<std::int64_t>();
}

std::vector<List> Awards::listsOf(Board board, std::int64_t week) {
    std::vector<List> lists{{board, week}};
    if (!hasCountryLists(board)) return lists;
    Query rows =
        database_.query("SELECT DISTINCT country FROM scores WHERE board = ? AND week = ?", board, week);
    while (rows.next()) lists.push_back({board, week, rows.read<std::string>()});
    return lists;
}

void Awards::award(Board board, std::int64_t week) {
    // Another process on the same file may have been quicker.
    const int claimed = database_.run(
        "UPDATE weeks SET awarded = 1 WHERE board = ? AND week = ? AND awarded = 0", board, week);
    if (claimed == 0) return;
    // A player who wins on the global list and on a country's gets a row, and so a payment, for
    // each.
    for (const List& list : listsOf(board, week)) {
        for (const auto& [entry, national, place, coins] : boards_.top(list)) {
            // Prizes do not rise with the place, so the first zero ends the list: after 10 global
            // places or 3 national ones.
            if (coins == 0) break;
            database_.run(
                "INSERT INTO awards (board, national, user, name, country, plane, score, place, coins) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                board, national, entry.player.id, entry.player.name, entry.player.country, entry.plane,
                entry.score, place, coins);
        }
    }
}

}  // namespace skyrend::server
