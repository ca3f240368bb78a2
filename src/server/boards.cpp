/*
 * Keeps one score per player, board and week, and ranks the scores into a global list and, where
 * the board has them, country lists. A post refuses repeats, merges with the earlier score and
 * stores an improvement in one transaction, and tells the place index after the commit. Views read
 * the top from the database and ask the index only for a viewer who stands below it.
 */
#include "server/boards.h"

#include <algorithm>
#include <array>
#include <span>

#include "server/database.h"

namespace skyrend::server {
namespace {

constexpr std::array kGlobalPrizes{2000, 1500, 1000, 750, 500, 250, 250, 250, 250, 250};
constexpr std::array kCountryPrizes{500, 300, 200};

Standing standing(const List& list, Entry entry, int place) {
    using Prizes = std::span<const int>;
    const Prizes prizes = list.isNational() ? Prizes(kCountryPrizes) : Prizes(kGlobalPrizes);
    // Places count from 1: third on a country list reads index 2 and wins 200, while fourth is
    // past the end and wins 0.
    const int coins = place <= std::ssize(prizes) ? prizes[place - 1] : 0;
    return {std::move(entry), list.isNational(), place, coins};
}

std::vector<List> listsOf(Board board, std::int64_t week, const std::string& country) {
    std::vector<List> lists{{board, week}};
    if (hasCountryLists(board)) lists.push_back({board, week, country});
    return lists;
}

}  // namespace

void Boards::post(Board board, std::int64_t week, const Player& player, int plane, int points,
                  std::string_view postId) {
    std::optional<Entry> before;
    Entry after{.player = player, .plane = plane, .score = points};
    bool improved = false;
    // The transaction takes the write lock at its start, so no other connection can change the
    // score between `find` and `store`.
    database_.transaction([&] {
        // A post that is sent again, after its answer was lost, comes with the same id.
        if (!postId.empty() &&
            database_.run("INSERT OR IGNORE INTO posts (board, week, user, post) VALUES (?, ?, ?, ?)", board,
                          week, player.id, postId) == 0) {
            // This leaves only the lambda. `improved` is still false, so the index is not touched
            // either.
            return;
        }
        before = find(board, week, player.id);
        if (before) {
            after.player.country = before->player.country;  // one country a week, so one national prize
            // The sum is made in `int` before it is capped: 1'000'000'000 stored and as many
            // points added give 2'000'000'000, which still fits.
            if (board == Board::events) after.score = std::min(before->score + points, kMaxScore);
        }
        // An equal score is no improvement, so the row keeps its lower id and stays ahead of those
        // who reach the same score later.
        improved = !before || after.score > before->score;
        if (improved) {
            store(board, week, after);
        } else if (player.name != before->player.name) {
            // An update keeps the id, and with it the rank among equals, where `store` would give
            // a new one. `before` is set here, since a first score counts as improved.
            database_.run("UPDATE scores SET name = ? WHERE id = ?", player.name, before->id);
        }
    });
    if (!improved) return;
    // A failed transaction throws past this line, so the index hears only of committed scores.
    // `after` carries the new id by now.
    for (const List& list : listsOf(board, week, after.player.country)) places_.replace(list, before, after);
}

std::vector<Standing> Boards::view(Board board, std::int64_t week, const Player& viewer) {
    const std::optional<Entry> own = find(board, week, viewer.id);
    std::vector<Standing> rows;
    // The country stored with this week's score goes before the viewer's present one, as the score
    // is ranked there.
    for (const List& list : listsOf(board, week, own ? own->player.country : viewer.country)) {
        bool ownShown = false;
        for (Standing& row : top(list)) {
            ownShown = ownShown || row.entry.player.id == viewer.id;
            rows.push_back(std::move(row));
        }
        // A viewer at place 73 of the global list comes as its 51st row, after the 50 of the top.
        if (own && !ownShown) rows.push_back(standing(list, *own, places_.placeOf(list, *own)));
    }
    return rows;
}

std::vector<Standing> Boards::top(const List& list) {
    Query rows = list.isNational()
                     ? database_.query(
                           "SELECT id, user, name, country, plane, score FROM scores "
                           "WHERE board = ? AND week = ? AND country = ? ORDER BY score DESC, id LIMIT ?",
                           list.board, list.week, list.country, kPlacesShown)
                     : database_.query(
                           "SELECT id, user, name, country, plane, score FROM scores "
                           "WHERE board = ? AND week = ? ORDER BY score DESC, id LIMIT ?",
                           list.board, list.week, kPlacesShown);
    std::vector<Standing> standings;
    for (int place = 1; rows.next(); ++place) standings.push_back(standing(list, readEntry(rows), place));
    return standings;
}

std::optional<Entry> Boards::find(Board board, std::int64_t week, std::string_view playerId) {
    Query row = database_.query(
        "SELECT id, user, name, country, plane, score FROM scores WHERE board = ? AND week = ? AND user = ?",
        board, week, playerId);
    if (!row.next()) return std::nullopt;
    return readEntry(row);
}

void Boards::store(Board board, std::int64_t week, Entry& entry) {
    // `Awards` finds the weeks to settle in this table, so a week must be entered along with its
    // scores.
    database_.run("INSERT OR IGNORE INTO weeks (board, week) VALUES (?, ?)", board, week);
    // The unique key on board, week and user makes this delete the player's old row and insert one
    // with a fresh, higher id.
    database_.run(
        "REPLACE INTO scores (board, week, user, name, country, plane, score) VALUES (?, ?, ?, ?, ?, ?, ?)",
        board, week, entry.player.id, entry.player.name, entry.player.country, entry.plane, entry.score);
    // Must follow the REPLACE directly, as another insert could change the connection's last id.
    entry.id = database_.lastInsertedId();
}

Entry readEntry(Query& row) {
    Entry entry{.id = row.read<std::int64_t>()};
    entry.player.id = row.read<std::string_view>();
    entry.player.name = row.read<std::string_view>();
    entry.player.country = row.read<std::string_view>();
    entry.plane = row.read<int>();
    entry.score = row.read<int>();
    return entry;
}

}  // namespace skyrend::server
