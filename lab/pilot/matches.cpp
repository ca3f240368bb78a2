/*
 * Plays whole multiplayer matches and duels with a simulated pilot, from the lobby to the results.
 * One use records the uploads of many such matches as the house pilots' games; the other flies
 * fresh matches and prints how often they are won and with what score. Both read the final score
 * from the upload the game posts, so a match has to get as far as posting it.
 */
#include "lab/pilot/matches.h"

#include <fmt/core.h>

#include <array>

#include "lab/pilot/pilot.h"
#include "lab/pilot/take_off.h"
#include "server/house_pilots.h"
#include "support/match_replies.h"

namespace skyrend::lab {
namespace {

constexpr int kPurse = 250'000;
// Real seconds after which the pilot stops flying even if no results have shown.
constexpr float kLongestMatch = 70;

constexpr std::array kCallSigns{"Lark",  "Wren",  "Kite",  "Tern",  "Swift", "Heron", "Raven",
                                "Finch", "Egret", "Crane", "Robin", "Owl",   "Gull",  "Stork",
                                "Ibis",  "Snipe", "Rook",  "Skua",  "Dove",  "Jay"};

/// Each call sign flies once in each squadron.
struct Squadron {
    float reactionSeconds;
    std::array<const char*, 4> planes;
};
using Squadrons = std::array<Squadron, 6>;

// From slow to quick reactions, so the recorded opponents range from weak to strong.
constexpr Squadrons kMultiplayerSquadrons{{{1.4F, {"Super Jet", "Mustang", "Falcon II", "Big Bird"}},
                                           {1.2F, {"Nanchang", "Kawasaki C1", "Sukhoi", "V-22 Osprey"}},
                                           {1.0F, {"Spider", "AH-64", "Discovery", "Tejas"}},
                                           {0.85F, {"Dunhallow", "Jetliner", "Predator", "Concorde II"}},
                                           {0.7F, {"Turbo Jet", "Stealth", "Lockheed", "F-35A"}},
                                           {0.5F, {"Glider", "Bell X", "Falcon", "Spit Fire"}}}};
// A duel is flown for 60 real seconds against the first 40 of a recording, so it takes better opponents.
constexpr Squadrons kDuelSquadrons{{{0.15F, {"Falcon", "Spit Fire", "Stealth", "F-35A"}},
                                    {0.15F, {"Predator", "Spider", "AH-64", "V-22 Osprey"}},
                                    {0.1F, {"Mustang", "Flash", "Zero-G", "Raptor"}},
                                    {0.15F, {"Stealth II", "Red Bird", "Alpha", "Knight"}},
                                    {0.1F, {"Phantom", "Red Hawk", "Drone II", "USA Jet"}},
                                    {0.15F, {"Phantom", "Red Hawk", "Drone II", "USA Jet"}}}};

void flyMatch(GameDriver& game, const MatchNames& kind, PilotSkill skill) {
    openLobby(game, kind);
    startMatch(game, kind);
    Pilot{game, skill}.flyUntil([&] { return game.isShown(kind.results); }, kLongestMatch);
}

server::RecordedGame recordedFrom(const ScriptedHttp::Post& upload, std::string name) {
    // std::stoi throws on text that does not start with a number, so a malformed upload stops the
    // recording instead of being stored as zeros.
    const auto number = [&](const std::string& field) { return std::stoi(upload.field(field)); };
    server::RecordedGame game{std::move(name), number("planeid"), number("missileshit"),
                              number("totaldeaths"), number("finalscore")};
    for (int second = 1; second <= server::kMatchSeconds; ++second) {
        // The fields count from 1 and the array from 0: "1sec" goes to index 0.
        game.scores.at(second - 1) = number(fmt::format("{}sec", second));
    }
    return game;
}

std::vector<server::RecordedGame> record(const MatchNames& kind, const Squadrons& squadrons) {
    std::vector<server::RecordedGame> games;
    // The squadron's number ends up in the name: the first game is "CPU Lark 1", the twenty-first
    // "CPU Lark 2".
    for (int number = 1; const Squadron& squadron : squadrons) {
        for (const char* callSign : kCallSigns) {
            // Six squadrons of twenty call signs take the seeds 1 to 120, so each game gets its
            // own.
            GameSetup setup = gambler(games.size() + 1);
            // The planes take turns. As twenty is a multiple of four, each squadron starts with
            // its first plane and flies each one five times.
            setup.plane = squadron.planes.at(games.size() % squadron.planes.size());
            GameDriver game{setup};
            // Has to come before the match, which will ask for its opponents. With no scores
            // given, they all end on 0.
            arrangeOpponents(game, kind);
            // The pilot gets the complement of the game's seed, so the two do not start from the
            // same number.
            flyMatch(game, kind, {.reactionSeconds = squadron.reactionSeconds, .seed = ~setup.seed});
            games.push_back(recordedFrom(game.http().postsTo(kind.uploadScript).at(0),
                                         fmt::format("CPU {} {}", callSign, number)));
        }
        ++number;
    }
    return games;
}

}  // namespace

GameSetup gambler(std::uint64_t seed) {
    GameSetup setup = seasonedPlayer(1, seed);
    setup.coins = kPurse;
    return setup;
}

void openLobby(GameDriver& game, const MatchNames& kind) {
    chooseMode(game, kind.mode);
    tapWhenReady(game, "MainMenu/play");
    // Waits for the button and not just the lobby, so on return a match can be started.
    game.waitUntil([&] { return game.canTap(kind.lobby + "/play"); });
}

void startMatch(GameDriver& game, const MatchNames& kind) {
    tapWhenReady(game, kind.lobby + "/play");
    game.waitFor("ModeDisplay");
}

void arrangeOpponents(GameDriver& game, const MatchNames& kind, std::vector<int> finalScores) {
    // Fits the list to the size of the match: for multiplayer, a single 500 becomes 500 and 23
    // zeros, and for a duel, scores after the first are dropped.
    finalScores.resize(kind.opponents);
    game.http().answers[kind.requestScript] = {matchReply(finalScores)};
}

void recordHousePilots(const std::filesystem::path& file) {
    server::HousePilots{record(kMultiplayer, kMultiplayerSquadrons), record(kDuel, kDuelSquadrons)}.write(
        file);
}

// Needs at least one match, as both averages divide by the number.
void printMatchRates(float reactionSeconds, int matches) {
    constexpr std::uint64_t kFirstSeed = 1'000;  // past those of the house pilots
    fmt::print("Against the house pilots\n");
    for (const MatchNames* kind : {&kMultiplayer, &kDuel}) {
        int won = 0;
        int points = 0;
        for (int match = 0; match < matches; ++match) {
            GameDriver game{gambler(kFirstSeed + match)};
            flyMatch(game, *kind, {.reactionSeconds = reactionSeconds, .seed = kFirstSeed + match});
            // A win is told by the purse: the player must end with more than the 250,000 coins
            // they started with, so breaking even does not count.
            won += game.coins() > kPurse ? 1 : 0;
            points += std::stoi(game.http().postsTo(kind->uploadScript).at(0).field("finalscore"));
        }
        // Whole-number division rounds down: 2 wins in 3 matches print as 66%.
        fmt::print("  {:<14} won {:3}%  score {:4}\n", kind == &kDuel ? "duels" : "multiplayer",
                   100 * won / matches, points / matches);
    }
}

}  // namespace skyrend::lab
