/*
 * Feeds the game replies of up to 1 MiB and reports the longest frame of each case against 50 ms.
 * Each case builds its own GameDriver, whose runFrame hook times the frames, and plants the canned
 * answer before the step that requests it. A frame counts only once a post to the script in
 * question exists. Two match lobbies take a reply full of games, and three boards each take four
 * hostile shapes.
 */
#include <fmt/core.h>

#include <algorithm>

#include "lab/bench/bench.h"
#include "lab/bench/report.h"
#include "lab/pilot/competitions.h"
#include "lab/pilot/matches.h"
#include "lab/pilot/take_off.h"
#include "support/match_replies.h"

namespace skyrend::lab {
namespace {

constexpr double kBudget = 50;
// The reply is held back until the board has opened, whose own frames are measured with the openings.
constexpr int kFramesHeldBack = 40;
constexpr int kFramesOfAnOpening = 20;
constexpr std::size_t kLongestReply = 1 << 20;  // what the game reads of any reply

/// Replies that a hostile or broken service could send in place of a board.
std::vector<std::pair<std::string, std::string>> hostileReplies() {
    std::string empty = "[";
    for (int i = 0; i < 100'000; ++i) empty += "{},";
    // Overwrites the last comma, so the array closes properly: 1 + 100,000 * 3 = 300,001 bytes.
    empty.back() = ']';

    std::string full = "[";
    // The last row starts below the limit less 200 bytes and is itself shorter than 200, so the
    // reply stays under 1 MiB and ends with its bracket.
    for (int i = 0; full.size() < kLongestReply - 200; ++i) {
        full += fmt::format(R"({{"rank":{},"name":"Rival {}","tournamenttype":"global","finalscore":{}}},)",
                            i, i, 1'000'000 - i);
    }
    full.back() = ']';

    // The 20 bytes spared cover the 13 around the name: 10 + 1,048,556 + 3 = 1,048,569, just below
    // 1,048,576.
    const std::string longName = R"([{"name":")" + std::string(kLongestReply - 20, 'W') + R"("}])";

    std::string keys = R"([{"rank":1)";
    for (int i = 0; keys.size() < kLongestReply - 200; ++i) keys += fmt::format(R"(,"k{}":{})", i, i);
    keys += "}]";
    return {{"100,000 empty rows", empty},
            {"1 MiB of rows", full},
            {"a name of 1 MiB", longName},
            {"a row of 1 MiB of keys", keys}};
}

}  // namespace

/// A mebibyte of recorded games, of which a match needs a few.
std::string manyGames() {
    const std::string game = matchReply({100});
    // Strips the outer brackets, so that the record can be repeated inside one larger array.
    const std::string record = game.substr(1, game.size() - 2);
    std::string games = "[";
    while (games.size() + record.size() < kLongestReply) games += record + ",";
    games.back() = ']';
    return games;
}

/// The longest frame from the start of the search into the match.
double worstFrameOfASearch(const MatchNames& kind, const std::string& reply) {
    double worst = 0;
    const GameDriver* driven = nullptr;
    GameSetup setup = gambler();
    setup.draws = true;
    setup.runFrame = [&](Engine& engine, float seconds) {
        const double took = millisecondsOf([&] { engine.frame(seconds, true); });
        // Asked after the frame has run, so the frame that sends the request is counted too. The
        // pointer is null until the GameDriver is constructed, which leaves out any frame run
        // before that.
        if (driven && !driven->http().postsTo(kind.requestScript).empty()) worst = std::max(worst, took);
    };
    GameDriver game{setup};
    driven = &game;
    openLobby(game, kind);
    game.http().answers[kind.requestScript] = {.text = reply, .frames = kFramesHeldBack};
    startMatch(game, kind);
    return worst;
}

void benchBoards(Report& report) {
    const std::string games = manyGames();
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        report.atMost(kind->lobby + ", 1 MiB of games, worst frame ms", worstFrameOfASearch(*kind, games),
                      kBudget);
    }
    for (const auto& [shape, reply] : hostileReplies()) {
        for (const BoardNames* board : {&kTournament, &kEvents, &kChristmas}) {
            double worst = 0;
            int framesSinceAsked = 0;
            const GameDriver* driven = nullptr;
            GameSetup setup = seasonedPlayer(1);
            setup.draws = true;
            setup.runFrame = [&](Engine& engine, float seconds) {
                const double took = millisecondsOf([&] { engine.frame(seconds, true); });
                if (!driven || driven->http().postsTo(board->boardScript).empty()) return;
                // The frame that posts the request is number 1, so timing begins with number 21.
                // The reply is held back for 40 frames and therefore lands among the timed ones.
                if (++framesSinceAsked > kFramesOfAnOpening) worst = std::max(worst, took);
            };
            GameDriver game{setup};
            driven = &game;
            game.http().answers[board->boardScript] = {.text = reply, .frames = kFramesHeldBack};
            openBoard(game, *board);
            game.wait(1);
            report.atMost(fmt::format("{} board, {}, worst frame ms", board->screen, shape), worst, kBudget);
        }
    }
}

}  // namespace skyrend::lab
