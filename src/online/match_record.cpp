/*
 * Turns a reply of the service into match records, all or nothing: with two asked for and one row
 * received, the caller gets no records.
 */
#include "online/match_record.h"

#include "online/json_helper.h"

namespace skyrend {
namespace {

MatchRequestDetails toRecord(const JsonRow& row) {
    MatchRequestDetails record{.gameid = row.text("gameid"),
                               .opponentname = row.text("opponentname"),
                               .opponentcountry = row.text("opponentcountry"),
                               .opponentplaneid = row.integer("opponentplaneid"),
                               .missileshit = row.integer("missileshit"),
                               .totaldeaths = row.integer("totaldeaths"),
                               .playercountrycode = row.text("playercountrycode")};
    for (std::size_t second = 1; second <= kMatchSeconds; ++second) {
        // Keys count from 1 and the array from 0: "sec1" goes to index 0, "sec60" to 59. A second
        // the reply lacks reads as 0.
        record.oppSecsScore[second - 1] = row.integer("sec" + std::to_string(second));
    }
    return record;
}

}  // namespace

std::optional<MatchRecords> readMatchRecords(std::string_view reply, std::size_t count) {
    // Reading stops at `count` rows, so a longer reply is no error.
    const auto rows = JsonHelper::FromJson(reply, count);
    if (!rows || rows->size() < count) return {};
    MatchRecords records;
    for (std::size_t i = 0; i < count; ++i) records.push_back(toRecord((*rows)[i]));
    return records;
}

}  // namespace skyrend
