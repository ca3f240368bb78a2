#pragma once

#include <string>

#include "flow/game_mode.h"
#include "lab/pilot/endings.h"
#include "support/game_driver.h"

namespace skyrend::lab {

/// The names that tell the three boards apart.
struct BoardNames {
    std::string screen;
    std::string scoreScript, boardScript, claimScript;
    std::string gamemode;
};

inline const BoardNames kTournament{"Tournament", "savegame_tournament.php", "leaderboardrequest.php",
                                    "collectaward.php", ""};
inline const BoardNames kEvents{"Events", "savegame_events.php", "leaderboardrequest_events.php",
                                "collectaward_events.php", ""};
inline const BoardNames kChristmas{"ChristmasBriefing", "savegame_tournament.php", "leaderboardrequest.php",
                                   "collectaward.php", "halloween"};

/// The service closes its boards and grants their awards this often.
inline constexpr double kWeek = 7 * FakeClock::kDay;

/// From the main menu to the tournament or the events screen.
void openCompetition(GameDriver& game, GameMode mode);
/// From the main menu to the board, which is asked for and given a moment to arrive.
void openBoard(GameDriver& game, const BoardNames& board);
/// From the board back to the main menu.
void leaveBoard(GameDriver& game, const BoardNames& board);

/// Hands the service a score as if another player had posted it.
void postRival(GameDriver& game, const BoardNames& board, const std::string& name, int score,
               int planeId = 0);
/// The same under the player's own identity, which a first look at the board makes.
void postOwnScore(GameDriver& game, const BoardNames& board, int score);

/// Sets the run's counters to what the challenge in play asks for.
void meetChallenge();
/// From the events screen through a run whose challenge is met at once, to its results.
void winChallenge(GameDriver& game);

}  // namespace skyrend::lab
