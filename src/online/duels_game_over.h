#pragma once

#include "online/match_results.h"

namespace skyrend {

/// The results of a duel: the winner takes twice the bet.
class DuelsGameOver : public MatchResults {
public:
    DuelsGameOver()
        : MatchResults({.winningPlaces = 1,
                        .script = "savegame-duels.php",
                        .opponentsNamed = 1,
                        .logPrefix = "SAVE DUEL "}) {}

    CompetitorViews halves;  ///< the two sides of the header, by slot

private:
    void onShow() override;
    void putWinnersRowOnTop() const;
    const MatchLobby& lobby() const override;
    MatchScorer& scorer() const override;
    int payoutFor(int bet) const override { return 2 * bet; }
    int countWin() const override;
};

}  // namespace skyrend
