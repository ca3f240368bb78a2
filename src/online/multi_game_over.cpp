/*
 * Supplies what a multiplayer match adds to the shared results: its lobby and scorer, the payout
 * for a bet and the number of wins to count. winPoints() is the common base of payout and win
 * count. Places come from the scorer, so Sort() only positions and hides rows.
 */
#include "online/multi_game_over.h"

#include <algorithm>
#include <array>

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "flow/gui_manager.h"
#include "flow/save_manager.h"
#include "online/multi_game_manager.h"
#include "online/multi_pregame.h"
#include "playfield/item_destroyer.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

constexpr int kWinningPlaces = MultiGameManager::kWinningPlaces;
constexpr int kLastLine = kWinningPlaces + 1;
constexpr float kListTop = 205;
constexpr float kRowPitch = 55;

const std::string& payoutSentence(int rank) {
    using Texts = LocalizationManager;
    // The array is local, but it holds addresses of static strings, so the reference returned
    // stays valid.
    const std::array sentences{&Texts::betAmtInfo1String, &Texts::betAmtInfo2String,
                               &Texts::betAmtInfo3String, &Texts::betAmtInfo4String,
                               &Texts::betAmtInfo5String};
    // Ranks from 5 on share the last sentence; a rank below 1 makes at() throw.
    return *sentences.at(std::min(rank, kLastLine) - 1);
}

}  // namespace

MultiGameOver::MultiGameOver()
    : MatchResults({.winningPlaces = kWinningPlaces,
                    .script = "savegamev2.php",
                    .opponentsNamed = 4,
                    .logPrefix = "SAVE MULTIPLAYER "}) {}

void MultiGameOver::onShow() {
    ItemDestroyer::instance->ClearAllItems();
    MatchResults::onShow();
    betAmtInfoText->text = payoutSentence(playerRank());
    Sort();
}

// The last line is the player's, unless the player is among the winners.
void MultiGameOver::Sort() const {
    // A player ranked ninth makes this 9, so that row takes the last line; a player ranked second
    // makes it 5, and the fifth row is shown there.
    const int rankOnLastLine = std::max(playerRank(), kLastLine);
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const int rank = scorer().playerPositions.at(slot);
        rows[slot].root->setActive(rank <= kWinningPlaces || rank == rankOnLastLine);
        rows[slot].root->position.y = kListTop - kRowPitch * static_cast<float>(std::min(rank, kLastLine));
    }
}

int MultiGameOver::winPoints() const {
    // Gives 0 for fifth place and less beyond it, so the result means something for winning ranks
    // only.
    return kWinningPlaces + 1 - playerRank();
}

int MultiGameOver::payoutFor(int bet) const {
    // Multiplying before dividing keeps the fraction: a bet of 50 at rank 2 pays 50 + 150 / 4 =
    // 87, rounded down.
    return bet + bet * winPoints() / kWinningPlaces;
}

int MultiGameOver::countWin() const {
    // Changes the saved total and returns the new one, so each call counts the win again.
    return savedState().multiWins += winPoints();
}

const MatchLobby& MultiGameOver::lobby() const {
    return *GUIManager::instance->multiPregame;
}

MatchScorer& MultiGameOver::scorer() const {
    return *MultiGameManager::instance;
}

}  // namespace skyrend
