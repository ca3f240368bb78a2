#pragma once

#include <filesystem>
#include <string>

#include "flow/game_mode.h"
#include "support/game_driver.h"

namespace skyrend::lab {

/// The names that tell a multiplayer match from a duel.
struct MatchNames {
    GameMode mode;
    std::string lobby, results, lostPopup;
    std::string requestScript, uploadScript;
    std::size_t opponents;
};

inline const MatchNames kMultiplayer{GameMode::multiplayer,
                                     "MultiLobby",
                                     "MultiResults",
                                     "LostMatch",
                                     "gamerequestv2.php",
                                     "savegamev2.php",
                                     24};
inline const MatchNames kDuel{GameMode::duels,
                              "DuelLobby",
                              "DuelResults",
                              "LostDuel",
                              "gamerequest-duels.php",
                              "savegame-duels.php",
                              1};

/// A player at level 1 who is past the tutorial and can afford any bet.
GameSetup gambler(std::uint64_t seed = 1);
/// From the main menu.
void openLobby(GameDriver& game, const MatchNames& kind);
/// From the lobby through the search and the count-down into the run.
void startMatch(GameDriver& game, const MatchNames& kind);
/// Makes every request of that kind find opponents who end with these scores, and then with none.
void arrangeOpponents(GameDriver& game, const MatchNames& kind, std::vector<int> finalScores = {});

/// Flies the games that fill a new service, and writes them.
void recordHousePilots(const std::filesystem::path& file);
/// Prints how often a pilot of that reaction time wins against the house pilots.
void printMatchRates(float reactionSeconds, int matches);

}  // namespace skyrend::lab
