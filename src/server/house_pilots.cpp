/*
 * Reads two lists of recorded games from a JSON file and writes them back in the same shape.
 * Loading parses the whole document, then turns each list into records one entry at a time. Each
 * layer catches what the one below it throws and puts its own place in front, so a message names
 * file, entry and fault. Writing lays the text out by hand to keep each game on one line.
 */
#include "server/house_pilots.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/form.h"

namespace skyrend::server {
namespace {

using Json = nlohmann::ordered_json;

RecordedGame readGame(const Json& entry) {
    if (entry.at("scores").size() != kMatchSeconds) throw std::runtime_error("needs 60 scores");
    RecordedGame game;
    // A missing key makes at() throw, so each of these fields is required.
    entry.at("name").get_to(game.name);
    entry.at("plane").get_to(game.plane);
    entry.at("missilesHit").get_to(game.missilesHit);
    entry.at("deaths").get_to(game.deaths);
    entry.at("finalScore").get_to(game.finalScore);
    entry.at("scores").get_to(game.scores);
    if (!isPlainText(game.name)) throw std::runtime_error("the name is not plain text");
    return game;
}

std::vector<RecordedGame> readGames(const Json& document, const char* kind) {
    std::vector<RecordedGame> games;
    for (const Json& entry : document.at(kind)) {
        try {
            games.push_back(readGame(entry));
        } catch (const std::exception& error) {
            // Only the good entries before this one have been stored, so their count is its index:
            // after two good duels a fault in the third reads "duels[2]: ...".
            throw std::runtime_error(fmt::format("{}[{}]: {}", kind, games.size(), error.what()));
        }
    }
    return games;
}

std::string gameLines(const std::vector<RecordedGame>& games) {
    std::string lines;
    for (const RecordedGame& game : games) {
        const Json entry{
            {"name", game.name},     {"plane", game.plane},           {"missilesHit", game.missilesHit},
            {"deaths", game.deaths}, {"finalScore", game.finalScore}, {"scores", game.scores}};
        // The separator goes in front of each entry but the first, since JSON allows no comma
        // after the last.
        lines += (lines.empty() ? "\n    " : ",\n    ") + entry.dump();
    }
    return lines;
}

}  // namespace

HousePilots HousePilots::load(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot be read");
        const Json document = Json::parse(stream);
        HousePilots pilots;
        pilots.multiplayer = readGames(document, "multiplayer");
        pilots.duels = readGames(document, "duels");
        return pilots;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void HousePilots::write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << "{\n  \"multiplayer\": [" << gameLines(multiplayer) << "\n  ],\n"
        << "  \"duels\": [" << gameLines(duels) << "\n  ]\n}\n";
    // A stream that failed to open or to take a write stays failed, so this one test covers every
    // step above.
    if (!out.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace skyrend::server
