#pragma once

#include "online/match_results.h"

namespace skyrend {

/// The results of a multiplayer match: the first four places win, each a little less.
class MultiGameOver : public MatchResults {
public:
    MultiGameOver();

    Handle<Label> betAmtInfoText;

private:
    void onShow() override;
    const MatchLobby& lobby() const override;
    MatchScorer& scorer() const override;
    int payoutFor(int bet) const override;
    int countWin() const override;

    /// 4 for the first place, down to 1 for the fourth.
    int winPoints() const;
    void Sort() const;
};

}  // namespace skyrend
