#pragma once

#include <vector>

#include "engine/core/component.h"
#include "online/competitor.h"

namespace skyrend {

/// Runs a match while its panel of the display is shown: replays the recorded games beside the player's
/// score, records that score for later opponents, and keeps the ranking.
class MatchScorer : public Component {
public:
    /// The scorer of the match or duel in progress, if there is one.
    static inline Handle<MatchScorer> running;

    MatchRecords matchRequestDetailsArray;  ///< handed over by the lobby

    int playerScore = 0;
    int playerMissilesHit = 0;
    int totalDeaths = 0;
    SecondScores playerSecsScore{};
    std::vector<int> playerScores;     ///< by slot
    std::vector<int> playerPositions;  ///< by slot; 1 is first

    CompetitorView header;  ///< the player's own name and score
    CompetitorViews rows;   ///< by slot

    /// The score stops at 0.
    void AddPlayerScore(int value);
    /// Makes whatever steps are still owed, so that record and ranking are whole.
    void finish();
    Competitor competitor(std::size_t slot) const;

protected:
    virtual int planeId() const = 0;
    /// Shows the ranking, which has just been brought into order.
    virtual void showRanking() {}

private:
    void onShow() override;
    void onHide() override { running = nullptr; }
    void onUpdate() override;

    const MatchRequestDetails& recordIn(std::size_t slot) const;
    Routine keepTime();
    void PlayerScoring() { playerSecsScore.at(secondsDone_) = playerScore; }
    void OppScoring();
    void step();
    void CheckPosition();

    std::size_t secondsDone_ = 0;
    int probeOfMatch_ = 0;  ///< the first probe that can end the match
};

}  // namespace skyrend
