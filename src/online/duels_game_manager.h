/*
 * Fits the shared match scoring to duels by supplying the plane's id and an instance within global
 * reach.
 */
#pragma once

#include "online/match_scorer.h"

namespace skyrend {

/// Scores a duel.
class DuelsGameManager : public MatchScorer {
public:
    static inline Handle<DuelsGameManager> instance;

private:
    void onCreate() override { instance = this; }
    int planeId() const override;
};

}  // namespace skyrend
