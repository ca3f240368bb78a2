// Fills a data folder for the server's benchmark: skyrend-server-seed DIR GAMES PLAYERS

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <random>

#include "server/service.h"
#include "server/week.h"

namespace skyrend::server {
namespace {

constexpr int kPlanes = 40;
constexpr int kBestScore = 50'000;
constexpr int kMostPointsASecond = 25;

/// All of one country, which makes the country list as long as it can be.
Player numberedPlayer(int number) {
    const std::string id = fmt::format("ID{:08}", number);
    return {id, id, "DE"};
}

void seed(const std::filesystem::path& folder, int games, int players) {
    Database database(folder / Service::kDatabaseName);
    std::mt19937 random;
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };

    Matches matches(database, {}, 0);
    database.transaction([&] {
        for (int i = 0; i < games; ++i) {
            const Player player = numberedPlayer(below(players));
            RecordedGame game{.name = player.publicName(), .plane = below(kPlanes)};
            for (int& score : game.scores) score = game.finalScore += below(kMostPointsASecond);
            matches.record(i % 2 == 0 ? MatchKind::multiplayer : MatchKind::duel, player, game);
        }
    });

    Boards boards(database);
    const Week week = Week::at(std::time(nullptr));
    for (int i = 0; i < players; ++i) {
        boards.post(Board::tournament, week.number, numberedPlayer(i), below(kPlanes), below(kBestScore));
    }
}

}  // namespace
}  // namespace skyrend::server

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: skyrend-server-seed DIR GAMES PLAYERS");
    skyrend::server::seed(argv[1], std::stoi(argv[2]), std::max(1, std::stoi(argv[3])));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
