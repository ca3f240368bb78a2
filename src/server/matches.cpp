/*
 * Stores each finished game as one row and draws opponents from the recent rows of other players,
 * topping up from the house pilots when too few are found. A draw goes from ids to a random subset
 * to full rows, so only the chosen games are loaded. Stored games and house pilots are picked with
 * the same generator, so the seed and the order of calls both shape the result.
 */
#include "server/matches.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <numeric>

#include "server/database.h"

namespace skyrend::server {
namespace {

constexpr const char* kHouseCountry = "CPU";

// Reads back the comma-joined list that record writes. from_chars stops at a comma, which is then
// stepped over. "3,5" gives 3, 5 and then zeros, because at the end of the text nothing is parsed
// and the score keeps its 0.
std::array<int, kMatchSeconds> splitScores(std::string_view text) {
    std::array<int, kMatchSeconds> scores{};
    const char* next = text.data();
    const char* end = next + text.size();
    for (int& score : scores) {
        next = std::from_chars(next, end, score).ptr;
        if (next != end) ++next;
    }
    return scores;
}

template <typename Item>
void keepRandom(std::vector<Item>& items, std::size_t count, std::mt19937& random) {
    std::shuffle(items.begin(), items.end(), random);
    // The minimum keeps resize from padding a short list with default items.
    items.resize(std::min(count, items.size()));
}

}  // namespace

Matches::Matches(Database& database, HousePilots housePilots, std::uint32_t seed)
    : database_(database), housePilots_(std::move(housePilots)), random_(seed) {}

void Matches::record(MatchKind kind, const Player& player, const RecordedGame& game) {
    database_.run(
        "INSERT INTO games (kind, user, name, country, plane, missiles_hit, deaths, final_score, scores) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        kind, player.id, game.name, player.country, game.plane, game.missilesHit, game.deaths,
        game.finalScore, fmt::format("{}", fmt::join(game.scores, ",")));
}

std::vector<Opponent> Matches::draw(MatchKind kind, std::string_view playerId, std::size_t count) {
    std::vector<std::int64_t> ids = recentGamesOfOthers(kind, playerId);
    keepRandom(ids, count, random_);

    std::vector<Opponent> opponents;
    opponents.reserve(count);
    for (const std::int64_t id : ids) opponents.push_back(load(id));
    if (opponents.size() < count) fillWithHousePilots(kind, opponents, count);
    // All or nothing: if 5 are wanted and only 2 stored games and 2 house pilots exist, those 4
    // are dropped.
    if (opponents.size() < count) return {};
    return opponents;
}

std::vector<std::int64_t> Matches::recentGamesOfOthers(MatchKind kind, std::string_view playerId) {
    Query rows = database_.query("SELECT id FROM games WHERE kind = ? AND user <> ? ORDER BY id DESC LIMIT ?",
                                 kind, playerId, kRecentGames);
    std::vector<std::int64_t> ids;
    while (rows.next()) ids.push_back(rows.read<std::int64_t>());
    return ids;
}

Opponent Matches::load(std::int64_t id) {
    Query row = database_.query(
        "SELECT country, name, plane, missiles_hit, deaths, final_score, scores FROM games WHERE id = ?", id);
    row.next();
    Opponent opponent{.gameId = std::to_string(id), .country = row.read<std::string>()};
    // Each read takes the next column, so these fields must follow the order of the SELECT. Braces
    // guarantee evaluation from left to right.
    opponent.game = {.name = row.read<std::string>(),
                     .plane = row.read<int>(),
                     .missilesHit = row.read<int>(),
                     .deaths = row.read<int>(),
                     .finalScore = row.read<int>(),
                     .scores = splitScores(row.read<std::string_view>())};
    return opponent;
}

void Matches::fillWithHousePilots(MatchKind kind, std::vector<Opponent>& opponents, std::size_t count) {
    const auto& games = kind == MatchKind::duel ? housePilots_.duels : housePilots_.multiplayer;
    std::vector<std::size_t> picks(games.size());
    std::iota(picks.begin(), picks.end(), 0);
    // Indices are shuffled, not drawn one by one, so no house pilot comes twice in a draw.
    keepRandom(picks, count - opponents.size(), random_);
    for (const std::size_t pick : picks) {
        opponents.push_back({fmt::format("house-{}", pick), kHouseCountry, games[pick]});
    }
}

}  // namespace skyrend::server
