/*
 * Builds the JSON replies for matches, boards and awards, one row per opponent or standing. Board
 * and award replies share a row layout: each puts what its rows have in common into a Sheet, and
 * addStanding combines that with a standing. Comparing a row's player with the sheet's viewer
 * decides which name and id the row reveals.
 */
#include "server/replies.h"

#include <fmt/core.h>

#include "server/json_rows.h"

namespace skyrend::server {
namespace {

/// What the rows of one board reply have in common.
struct Sheet {
    Board board;
    bool isAward;
    // Such as "week-12" for a board, or the entry's own number for an award.
    std::string id;
    std::string resets;
    // Only a view, so the player it was taken from must outlive the sheet. Both reply functions
    // use the sheet no longer than their own call.
    std::string_view viewerId;
};

const char* yesNo(bool value) {
    return value ? "yes" : "no";
}

// The keys "sec1" to "sec60" are formatted once, on the first call, because every match row needs
// all 60 of them.
const std::array<std::string, kMatchSeconds>& secondKeys() {
    static const auto keys = [] {
        std::array<std::string, kMatchSeconds> made;
        for (int i = 0; i < kMatchSeconds; ++i) made[i] = fmt::format("sec{}", i + 1);
        return made;
    }();
    return keys;
}

void addStanding(JsonRows& rows, const Sheet& sheet, const Standing& standing) {
    const Player& player = standing.entry.player;
    // The viewer's row carries the real name and id. Other rows carry the public name and an empty
    // userid, which keeps ids private.
    const bool isViewer = player.id == sheet.viewerId;
    rows.startRow();
    rows.add("award", yesNo(sheet.isAward));
    rows.add("rank", standing.place);
    rows.add("name", isViewer ? player.name : player.publicName());
    rows.add("userid", isViewer ? sheet.viewerId : "");
    rows.add("country", player.country);
    rows.add("planeid", standing.entry.plane);
    rows.add("finalscore", standing.entry.score);
    rows.add("resets", sheet.resets);
    rows.add("winnings", standing.coins);
    rows.add(sheet.board == Board::events ? "eventtype" : "tournamenttype",
             standing.national ? "country" : "global");
    rows.add(idKey(sheet.board), sheet.id);
    rows.add("player", yesNo(isViewer));
}

}  // namespace

std::string matchReply(std::span<const Opponent> opponents, const Player& viewer) {
    const auto& keys = secondKeys();
    JsonRows rows;
    for (const auto& [gameId, country, game] : opponents) {
        rows.startRow();
        rows.add("gameid", gameId);
        rows.add("opponentname", game.name);
        rows.add("opponentcountry", country);
        rows.add("opponentcountrycode", country);
        rows.add("opponentprofilepic", "");
        rows.add("opponentplaneid", game.plane);
        rows.add("missileshit", game.missilesHit);
        rows.add("totaldeaths", game.deaths);
        rows.add("playercountrycode", viewer.country);
        rows.add("finalscore", game.finalScore);
        for (int i = 0; i < kMatchSeconds; ++i) rows.add(keys[i], game.scores[i]);
    }
    return std::move(rows).finish();
}

std::string boardReply(Board board, std::span<const Standing> standings, const Week& week,
                       const Player& viewer) {
    const Sheet sheet{board, false, fmt::format("week-{}", week.number), week.timeLeftText(), viewer.id};
    JsonRows rows;
    for (const Standing& standing : standings) addStanding(rows, sheet, standing);
    return std::move(rows).finish();
}

std::string awardReply(Board board, const Standing& award, const Week& week) {
    // An award is shown to the player who won it, so the entry's own player is the viewer and the
    // row comes out with "player" set to "yes".
    const Sheet sheet{board, true, std::to_string(award.entry.id), week.timeLeftText(),
                      award.entry.player.id};
    JsonRows rows;
    addStanding(rows, sheet, award);
    return std::move(rows).finish();
}

const char* idKey(Board board) {
    return board == Board::events ? "eventid" : "tournamentid";
}

}  // namespace skyrend::server
