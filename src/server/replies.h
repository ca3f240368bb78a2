#pragma once

#include <span>
#include <string>

#include "server/board.h"
#include "server/matches.h"
#include "server/week.h"

namespace skyrend::server {

/// The JSON arrays that the game reads. None of them holds the id of anyone but the viewer.
std::string matchReply(std::span<const Opponent> opponents, const Player& viewer);
std::string boardReply(Board board, std::span<const Standing> standings, const Week& week,
                       const Player& viewer);
std::string awardReply(Board board, const Standing& award, const Week& week);

/// The key under which a row names its week or its award, and under which a claim names it back.
const char* idKey(Board board);

}  // namespace skyrend::server
