#pragma once

#include <string>
#include <vector>

namespace skyrend {

namespace platform {
struct HttpReply;
}

/// One row of any of the three boards.
struct BoardRow {
    bool award = false;
    int rank = 0;
    std::string name;
    std::string country;
    int planeid = 0;
    int finalscore = 0;
    std::string resets;
    int winnings = 0;
    std::string tournamenttype;  ///< "global" or "country" on the tournament's board
    std::string awardId;         ///< the "tournamentid" or "eventid" that a claim sends back
    bool player = false;         ///< the row is the player's own
};

using BoardRows = std::vector<BoardRow>;

/// Where the loading of a board stands, and the rows that it brought.
struct BoardReply {
    enum class State { connecting, offline, unavailable, unknownPlayer, noScores, award, ranking };

    /// Whatever the reply holds, it comes to one of the last five states.
    static BoardReply read(const platform::HttpReply& reply, const std::string& awardIdKey);

    State state = State::connecting;
    BoardRows rows;  ///< never empty for a ranking; an award is the first
};

/// How the claim of an award ended.
struct Claim {
    bool paid = false;    ///< the service said so
    std::string message;  ///< the coins credited, or what went wrong; empty for an award paid before
};

}  // namespace skyrend
