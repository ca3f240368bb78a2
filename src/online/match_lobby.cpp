/*
 * Runs the lobby up to the point where a search begins: it sets the bet, shows the coins and
 * checks the network and the purse. The bet buttons only change `currentBetValue`;
 * showCoinsAndBet, run on every update, brings labels and buttons in line with it. A press on play
 * goes through CheckConnection, which ends in a popup or in MatchRequest. Once `betTaken_` is set
 * the way home is closed, until onShow clears it.
 */
#include "online/match_lobby.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "flow/tall_screen.h"
#include "menus/ways_out.h"
#include "online/check_net_conn.h"
#include "online/identities.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

// The step for a bet about to rise: 900 goes to 1000, 1000 to 2000, 10000 to 20000.
int stepUpFrom(int bet) {
    if (bet < 1'000) return 100;
    return bet < 10'000 ? 1'000 : 10'000;
}

int playerCoins() {
    return ScoreHandler::instance->specialPoints;
}

}  // namespace

void MatchLobby::onShow() {
    SetupIPhoneX();
    matchMakingGo->setActive(false);
    hidePopups();
    betTaken_ = false;
    resetBet(minCoins);

    GameManager::instance->gameState = GameState::menu;
    GameManager::refreshControls();
    // Must precede the label below, which would otherwise show the id before it has been made up.
    ensureMatchIdentity(engine().random());
    playerIdText->text = savedState().multiPlayerId;
    CheckNetConn::instance->probeAgain();
}

void MatchLobby::SetupIPhoneX() const {
    placeForIPhoneX(engine(), {{*page, -kNotch}});
}

void MatchLobby::resetBet(int smallest) {
    // The new smallest bet stays in `minCoins`, so the next onShow starts from it again.
    currentBetValue = minCoins = smallest;
    showCoinsAndBet();
}

void MatchLobby::OnClickIncrementBet() {
    if (currentBetValue < kLargestBet) currentBetValue += stepUpFrom(currentBetValue);
}

void MatchLobby::OnClickDecrementBet() {
    // Looking up the step for one coin less makes the way down mirror the way up: from 1000,
    // stepUpFrom(999) is 100, giving 900, where stepUpFrom(1000) would land on 0.
    if (currentBetValue > minCoins) currentBetValue -= stepUpFrom(currentBetValue - 1);
}

void MatchLobby::showCoinsAndBet() const {
    playerCoinsText->text = std::to_string(playerCoins());
    decrementButton->interactable = currentBetValue > minCoins;
    incrementButton->interactable = currentBetValue < kLargestBet;

    const Look& look = Look::of(object());
    const bool affordable = playerCoins() >= currentBetValue;
    const std::string bet = std::to_string(currentBetValue);
    betText->color = look.color(affordable ? kInfoColor : kUnaffordableColor);
    betText->text =
        look.isDark() ? bet : (affordable ? "<color=#323232FF>" : "<color=#606060FF>") + bet + "</color>";
}

void MatchLobby::OnPlayButtonClick() {
    playButtonSound();
    CheckConnection();
}

void MatchLobby::CheckConnection() {
    if (CheckNetConn::instance->foundNoNetwork()) {
        CheckNetConn::instance->probeAgain();  // so that "try again" can succeed
        return showMessage(Texts::noInternetString, Texts::noNetPopupInfoString);
    }
    hidePopups();
    if (playerCoins() >= currentBetValue) return MatchRequest();

    // With a smallest bet of 100, 50 coins get the minimum named; 500 coins against a bet of 1000
    // get the general message, as a lower bet would still do.
    coinsPopupInfoText->text = playerCoins() < minCoins
                                   ? Texts::joined(Texts::minCoinsRequiredForMultiplayerString,
                                                   Texts::Joint::colon, std::to_string(minCoins))
                                   : Texts::moreCoinsRequiredForMultiplayerString;
    coinsPopup->setActive(true);
}

void MatchLobby::showMessage(const std::string& title, const std::string& info) const {
    connPopupTitleText->text = title;
    connPopupInfoText->text = info;
    connPopup->setActive(true);
}

// The back key comes here too, from under the count-down that covers the buttons.
void MatchLobby::OnHomeButtonClick() {
    if (betTaken_) return;
    leaveForMainMenu(object());
}

void MatchLobby::OnShopButtonClick() {
    leaveForHangar(object());
}

void MatchLobby::OnCoinsPlusButtonClick() {
    leaveForCoinShop(object(), rules_.menuName);
}

void MatchLobby::OnPopupClose() {
    playButtonSound();
    hidePopups();
}

void MatchLobby::hidePopups() const {
    connPopup->setActive(false);
    coinsPopup->setActive(false);
}

}  // namespace skyrend
