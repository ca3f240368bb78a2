/*
 * Keeps a player's id and best scores in the preferences store and hands the boards to a view.
 * Signing in takes no more than a configured account name. Until then the name and id read as
 * empty, while scores are stored and read regardless.
 */
#include "platform/local/local_games_services.h"

#include <fmt/format.h>

#include <charconv>
#include <random>

namespace skyrend::platform {
namespace {

constexpr std::string_view kPlayerIdKey = "gamesServices.playerId";

std::string bestKey(const std::string& board) {
    return "gamesServices.best." + board;
}

}  // namespace

LocalGamesServices::LocalGamesServices(Preferences& store, const ServiceViews& views, std::string accountName,
                                       std::uint64_t seed)
    : store_(store), views_(views), accountName_(std::move(accountName)), seed_(seed) {}

void LocalGamesServices::authenticate(std::function<void(bool)> answer) {
    // This has to be set first, because `playerId` returns an empty string while signed out and a
    // stored id would be replaced.
    signedIn_ = !accountName_.empty();
    if (signedIn_ && playerId().empty()) {
        // The id is a G and 16 hexadecimal digits, the first output of a generator seeded with
        // `seed_`, so the same seed gives the same id.
        store_.setString(kPlayerIdKey, fmt::format("G{:016X}", std::mt19937_64{seed_}()));
    }
    answer(signedIn_);
}

std::string LocalGamesServices::playerName() const {
    return signedIn_ ? accountName_ : std::string();
}

std::string LocalGamesServices::playerId() const {
    return signedIn_ ? store_.getString(kPlayerIdKey) : std::string();
}

void LocalGamesServices::reportScore(std::int64_t score, const std::string& board) {
    // An equal or lower score leaves the store untouched.
    const std::optional<std::int64_t> best = bestOn(board);
    // As text, because the store's numbers have only 32 bits.
    if (!best || score > *best) store_.setString(bestKey(board), std::to_string(score));
}

void LocalGamesServices::showBoards(const std::optional<std::string>& board) {
    if (!views_.showBoards) return;
    // The lambda holds `this`, so the view must not call it after this service is gone.
    views_.showBoards({.playerName = playerName(),
                       .chosenBoard = board,
                       .bestOn = [this](const std::string& id) { return bestOn(id); }});
}

std::optional<std::int64_t> LocalGamesServices::bestOn(const std::string& board) const {
    const std::string stored = store_.getString(bestKey(board));
    std::int64_t best = 0;
    // Empty text, text without a leading number or a value beyond 64 bits counts as no best, so
    // the next score replaces it.
    const bool read = std::from_chars(stored.data(), stored.data() + stored.size(), best).ec == std::errc{};
    return read ? std::optional(best) : std::nullopt;
}

}  // namespace skyrend::platform
