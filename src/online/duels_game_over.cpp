/*
 * Adds to the shared results screen what a duel needs: the two sides of the header, the order of
 * the rows and the return of a loaned plane.
 */
#include "online/duels_game_over.h"

#include <utility>

#include "flow/save_manager.h"
#include "online/duels_game_manager.h"
#include "online/duels_pregame.h"

namespace skyrend {

void DuelsGameOver::onShow() {
    MatchResults::onShow();
    for (std::size_t slot = 0; slot < halves.size(); ++slot) {
        const Competitor competitor = scorer().competitor(slot);
        halves[slot].showIdentity(competitor);
        halves[slot].showFigures(competitor);
    }
    halves.at(kPlayerSlot).showPlayerPicture();
    putWinnersRowOnTop();
    DuelsPregame::instance->returnLoanedPlane();
}

void DuelsGameOver::putWinnersRowOnTop() const {
    Vec2& own = rows.at(kPlayerSlot).root->position;
    Vec2& opponents = rows.at(slotOfOpponent(0)).root->position;
    // The row with the greater y counts as the top one. The rows trade places only if their
    // present order contradicts the result, so an earlier swap does no harm when the screen is
    // shown again.
    if ((own.y > opponents.y) != (playerRank() == 1)) std::swap(own, opponents);
}

int DuelsGameOver::countWin() const {
    return ++savedState().duelWins;
}

const MatchLobby& DuelsGameOver::lobby() const {
    return *DuelsPregame::instance;
}

MatchScorer& DuelsGameOver::scorer() const {
    return *DuelsGameManager::instance;
}

}  // namespace skyrend
