/*
 * Builds the JSON array of a match reply by hand, one object per score, numbered from 1; the first
 * object brings the opening bracket, later ones a comma.
 */
#include "support/match_replies.h"

#include <fmt/core.h>

namespace skyrend {

std::string matchReply(const std::vector<int>& finalScores) {
    std::string reply;
    for (std::size_t rival = 1; rival <= finalScores.size(); ++rival) {
        reply += fmt::format(R"({0}{{"gameid":"g{1}","opponentname":"Rival {1}","opponentcountry":"IS",)"
                             R"("playercountrycode":"NZ","opponentplaneid":{1},"sec60":{2}}})",
                             reply.empty() ? "[" : ",", rival, finalScores[rival - 1]);
    }
    return reply + "]";
}

}  // namespace skyrend
