#pragma once

#include "online/match_scorer.h"

namespace skyrend {

/// Scores a multiplayer match and shows its top four, with the player's row below them if need be.
class MultiGameManager : public MatchScorer {
public:
    static constexpr int kWinningPlaces = 4;

    static inline Handle<MultiGameManager> instance;

private:
    void onCreate() override { instance = this; }
    int planeId() const override;
    void showRanking() override;
};

}  // namespace skyrend
