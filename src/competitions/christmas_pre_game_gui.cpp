/*
 * Runs the screen before a Christmas run, where a plane is chosen, the coins plane is bought and
 * the board is opened. ChangeBtnSprites() settles the purchase and the plane id first, then
 * redraws the tiles, and last has the plane's properties applied again. Each showing starts over
 * with the VIP plane and a closed board, whatever was chosen before. The in-game and results
 * screens read the chosen id from the instance.
 */
#include "competitions/christmas_pre_game_gui.h"

#include "competitions/xmas_leaderboard_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/plane.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "flow/tall_screen.h"
#include "playfield/item_destroyer.h"
#include "playfield/plane_properties.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

/// Tells whether the player has the coins plane afterwards.
bool buyCoinsPlane() {
    // The flag is tested before the coins, so choosing a plane already bought costs nothing. At a
    // price of 5000, a player with 4999 coins is refused, and one with exactly 5000 buys it and
    // has 0 left.
    if (savedState().isCoinsPlaneBought) return true;
    if (ScoreHandler::instance->specialPoints < ChristmasPreGameGUI::coinPlaneCost) return false;
    ScoreHandler::instance->removeSpecialPoints(ChristmasPreGameGUI::coinPlaneCost);
    savedState().isCoinsPlaneBought = true;
    SaveManager::Instance->UpdateState();
    return true;
}

}  // namespace

void ChristmasPreGameGUI::onCreate() {
    instance = this;
    SetupIPhoneX();
}

void ChristmasPreGameGUI::onShow() {
    InGameGUI& career = *GUIManager::instance->inGameGUIC;
    career.gameWin = career.continueGame = false;
    noCoinsPopup->setActive(false);
    ItemDestroyer::instance->ClearAllItems();
    // Closes the board but refreshes it as well, because the refresh runs whichever way the flag
    // goes.
    OnClickLeaderboard(false);
    Plane::stopPickedUpPowers();
    showCoins();
    showTips();
    ChangeBtnSprites(ChristmasPlane::vipPlanelId);
}

void ChristmasPreGameGUI::showCoins() const {
    splCoins->text = std::to_string(ScoreHandler::instance->specialPoints);
}

void ChristmasPreGameGUI::showTips() const {
    // The label still holds the tips of the last showing, and the loop only appends; without this
    // they would be listed twice.
    tipText->text.clear();
    for (const std::string& tip : Texts::christmasTips) tipText->text += tip + "\n";
}

void ChristmasPreGameGUI::ChangeBtnSprites(int planeId) {
    // The purchase happens inside this test. The && reaches buyCoinsPlane() only for the coins
    // plane, so choosing another plane never spends coins.
    const bool refused = planeId == ChristmasPlane::coinsPlanelId && !buyCoinsPlane();
    christmasPlaneID = refused ? ChristmasPlane::normalPlaneId : planeId;
    // Has to come after the purchase, since it reads the bought flag, and before the chosen tile
    // is marked, since it resets the face, caption and tick of every tile.
    showTiles();

    const Tile& chosen = tiles.at(christmasPlaneID);
    chosen.caption->text = Texts::selectedString;
    if (refused) {
        noCoinsPopup->setActive(true);
    } else {
        chosen.face->face = selectedBtnSprite;
        chosen.tick->setActive(true);
    }
    PlaneProperties::reapply();
}

void ChristmasPreGameGUI::showTiles() const {
    for (const Tile& tile : tiles) {
        tile.face->face = nonSelectedBtnSprite;
        tile.caption->text = Texts::freeString;
        tile.tick->setActive(false);
    }
    const bool bought = savedState().isCoinsPlaneBought;
    coinsGO->setActive(!bought);
    // Replaces the free caption that the loop has just given this tile; it stays empty while the
    // price is shown there.
    tiles[ChristmasPlane::coinsPlanelId].caption->text = bought ? Texts::boughtString : "";
}

void ChristmasPreGameGUI::OnPlayButtonClick() const {
    playButtonSound();
    GameManager::instance->StartGame(true, true);
    setActive(false);
}

void ChristmasPreGameGUI::OnHomeButtonClick() const {
    playButtonSound();
    setActive(false);
    leaveChristmas();
    GUIManager::instance->ShowMainMenuGUI();
}

void ChristmasPreGameGUI::OnClickLeaderboard(bool isOn) const {
    playButtonSound();
    leaderboardPanel->setActive(isOn);
    XmasLeaderboardData::instance->RefreshLeaderboard();
}

void ChristmasPreGameGUI::OnClickClaimReward() {
    XmasLeaderboardData::instance->client->logAward();
    ChristmasBoardHost::OnClickClaimReward();
}

void ChristmasPreGameGUI::OnClickOK() const {
    playButtonSound();
    noCoinsPopup->setActive(false);
}

void ChristmasPreGameGUI::OnClickBuyCoins(const std::string& menu) const {
    playButtonSound();
    MissionManager::instance->previousMenu = menu;
    noCoinsPopup->setActive(false);
    GUIManager::instance->ShowCoinsShopGUI();
}

void ChristmasPreGameGUI::SetupIPhoneX() const {
    placeForIPhoneX(engine(), {{*coinPanel, -25}, {*titlePanel, -93}, {*choicePanel, -272}});
}

}  // namespace skyrend
