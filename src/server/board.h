#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "server/player.h"

namespace skyrend::server {

/// The values are stored in the database.
enum class Board { tournament = 0, events = 1, christmas = 2 };

inline constexpr int kMaxScore = 1'000'000'000;

constexpr bool hasCountryLists(Board board) {
    return board == Board::tournament;
}

/// One ranked list: a week of a board, for the whole world or for one country.
struct List {
    Board board = Board::tournament;
    std::int64_t week = 0;
    std::string country;  ///< empty for the global list

    bool isNational() const { return !country.empty(); }
    bool operator<(const List& other) const {
        return std::tie(board, week, country) < std::tie(other.board, other.week, other.country);
    }
};

/// A player's score of one week.
struct Entry {
    std::int64_t id = 0;  ///< rises with the time at which the score was reached
    Player player;
    int plane = 0;
    int score = 0;
};

/// An entry as it stands on one list.
struct Standing {
    Entry entry;
    bool national = false;
    int place = 0;
    int coins = 0;  ///< the prize of the place
};

}  // namespace skyrend::server
