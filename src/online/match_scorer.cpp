#include "online/match_scorer.h"

#include <algorithm>
#include <numeric>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "online/abandon_match.h"
#include "online/check_net_conn.h"
#include "playfield/plus_texts.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

// In 64 bits, as a recorded game's scores come from outside and may lie at both ends of an int.
void showScore(const CompetitorView& view, int score, std::int64_t change) {
    view.score->text = figure(score);
    if (view.change && change != 0) view.change->Show(figure(change), change > 0);
}

}  // namespace

void MatchScorer::onShow() {
    running = this;
    playerScore = playerMissilesHit = totalDeaths = 0;
    secondsDone_ = 0;
    playerScores.assign(rows.size(), 0);
    playerPositions.resize(rows.size());
    std::iota(playerPositions.begin(), playerPositions.end(), 1);

    header.showIdentity(competitor(kPlayerSlot));
    showScore(header, 0, 0);
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        rows[slot].showIdentity(competitor(slot));
        showScore(rows[slot], 0, 0);
    }
    showRanking();
    startRoutine(keepTime());
    // What a probe from the lobby finds later tells nothing of the match's own time.
    probeOfMatch_ = CheckNetConn::instance->probeAgain();
}

void MatchScorer::onUpdate() {
    if (isPlaying() && CheckNetConn::instance->lostSince(probeOfMatch_ - 1)) abandonMatch();
}

const MatchRequestDetails& MatchScorer::recordIn(std::size_t slot) const {
    return matchRequestDetailsArray.at(slot - slotOfOpponent(0));
}

Competitor MatchScorer::competitor(std::size_t slot) const {
    if (slot != kPlayerSlot) return Competitor::opponent(recordIn(slot));
    Competitor player = Competitor::player(matchRequestDetailsArray, planeId());
    player.score = playerScore;
    player.missilesHit = playerMissilesHit;
    player.deaths = totalDeaths;
    return player;
}

void MatchScorer::AddPlayerScore(int value) {
    playerScores.at(kPlayerSlot) = playerScore = std::max(0, playerScore + value);
    showScore(header, playerScore, value);
    showScore(rows.at(kPlayerSlot), playerScore, value);
    CheckPosition();
}

// Each wait is measured from the start, so that late frames do not add up. These are seconds of game time,
// also in a duel, whose clock shows real ones: the stored games were recorded that way.
Routine MatchScorer::keepTime() {
    const double start = engine().time().now;
    while (secondsDone_ < kMatchSeconds) {
        const double due = start + static_cast<double>(secondsDone_ + 1);
        co_await seconds(static_cast<float>(due - engine().time().now));
        step();
    }
}

void MatchScorer::finish() {
    while (secondsDone_ < kMatchSeconds) step();
}

void MatchScorer::step() {
    OppScoring();
    PlayerScoring();
    ++secondsDone_;
    CheckPosition();
}

void MatchScorer::OppScoring() {
    for (std::size_t slot = slotOfOpponent(0); slot < rows.size(); ++slot) {
        const int score = recordIn(slot).oppSecsScore.at(secondsDone_);
        showScore(rows[slot], score, std::int64_t{score} - playerScores[slot]);
        playerScores[slot] = score;
    }
}

// Only a strictly higher score overtakes: equals keep the order they had.
void MatchScorer::CheckPosition() {
    std::vector<std::size_t> order(rows.size());
    for (std::size_t slot = 0; slot < order.size(); ++slot) order[playerPositions[slot] - 1] = slot;
    std::ranges::stable_sort(order, std::greater{}, [this](std::size_t slot) { return playerScores[slot]; });
    for (std::size_t place = 0; place < order.size(); ++place)
        playerPositions[order[place]] = static_cast<int>(place) + 1;
    showRanking();
}

}  // namespace skyrend
