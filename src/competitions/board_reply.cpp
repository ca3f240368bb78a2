#include "competitions/board_reply.h"

#include <map>

#include "online/back_end.h"
#include "online/json_helper.h"

namespace skyrend {
namespace {

/// A board lists the top places and the player's own row, once for each of its lists.
constexpr int kPlacesListed = 50;
/// More rows than any board has: those that follow are not read.
constexpr std::size_t kMostRowsRead = 256;

BoardRow readRow(const JsonRow& record, const std::string& awardIdKey) {
    return {.award = record.text("award") == "yes",
            .rank = record.integer("rank"),
            .name = record.text("name"),
            .country = record.text("country"),
            .planeid = record.integer("planeid"),
            .finalscore = record.integer("finalscore"),
            .resets = record.text("resets"),
            .winnings = record.integer("winnings"),
            .tournamenttype = record.text("tournamenttype"),
            .awardId = record.text(awardIdKey),
            .player = record.text("player") == "yes"};
}

}  // namespace

BoardReply BoardReply::read(const platform::HttpReply& reply, const std::string& awardIdKey) {
    if (reply.failed()) return {State::unavailable};
    if (reply.text == backend::kNullError) return {State::unknownPlayer};
    if (reply.text == backend::kNoRecords) return {State::noScores};

    const auto records = JsonHelper::FromJson(reply.text, kMostRowsRead);
    if (!records) return {State::unavailable};
    if (records->empty()) return {State::noScores};

    BoardRows rows;
    std::map<std::string, int, std::less<>> listed;  // by "tournamenttype"
    for (const JsonRow& record : *records) {
        BoardRow row = readRow(record, awardIdKey);
        if (row.player || listed[row.tournamenttype]++ < kPlacesListed) rows.push_back(std::move(row));
    }
    return {rows.front().award ? State::award : State::ranking, std::move(rows)};
}

}  // namespace skyrend
