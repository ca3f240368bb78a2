/*
 * Handles the screen that offers to go on after a death. Showing it hides the pause buttons and
 * fills the top bar, while one of the three ShowDeathPanel calls picks the offer. Coins and the
 * free revive both end in ContinuePlaying, which restarts the game and hides the screen. The video
 * button only asks for the ad; WatchVideoCompleted then swaps the options for the part shown after
 * a video. Declining hides the screen and ends the run through GameOver.
 */
#include "run/one_more_chance_gui.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "flow/tall_screen.h"
#include "flow/timer.h"
#include "platform/log.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"
#include "run/objective_text.h"
#include "shop/ads_coordinator.h"

namespace skyrend {
namespace {

/// The parts of the run's displays that give way to the offer.
void showDisplayParts(bool shown) {
    const GUIManager& gui = *GUIManager::instance;
    gui.inGameGUIC->pauseButton->setActive(shown);
    gui.inGameGUI->pauseButton->setActive(shown);
    // Passing true is not enough here: outside a tournament tournamentGo stays hidden even when
    // the other parts come back.
    gui.inGameGUI->tournamentGo->setActive(shown && modeInPlay() == GameMode::tournament);
}

}  // namespace

void OneMoreChanceGUI::onCreate() {
    SetupIPhoneX();
}

void OneMoreChanceGUI::onShow() {
    const bool career = modeInPlay() == GameMode::career;
    showDisplayParts(false);
    noCoinsPopup->setActive(false);

    coinPlate->setActive(!isChristmas());
    showCoins();

    clockPlate->setActive(career);
    // A career in pro mode repeats the score text of the run's display; every other case shows the
    // timer's time instead.
    scoreText->text = career && savedState().isProMode ? GUIManager::instance->inGameGUIC->scoreText->text
                                                       : Timer::FloatToTime(Timer::instance->timer, "#00:00");

    MissionManager& missions = *MissionManager::instance;
    levelbg->setActive(career && !missions.freePlay);
    currentLevel->text = levelCaption(missions.GetPlayerLevel());
}

void OneMoreChanceGUI::onHide() {
    showDisplayParts(true);
}

void OneMoreChanceGUI::showCoins() const {
    specialPointsText->text = std::to_string(ScoreHandler::instance->specialPoints);
}

// Exactly one panel stays active for an offer from 0 to 2. The height is set on each call, since
// it depends on whether the run is the Christmas one.
void OneMoreChanceGUI::showPanel(std::size_t offer) const {
    const float y = isChristmas() ? christmasPanelY : panelY;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels[i]->position.y = y;
        panels[i]->setActive(i == offer);
    }
}

void OneMoreChanceGUI::ShowFirstDeathPanel() const {
    showPanel(0);
    // WatchVideoCompleted leaves these two the other way round, so they are put back for the next
    // first offer.
    options->setActive(true);
    afterVideo->setActive(false);
    const bool hasVideo = AdsCoordinator::instance->isVideoReady();
    videoOption->setActive(hasVideo);
    noVideosText->setActive(!hasVideo);
}

void OneMoreChanceGUI::OnOneMoreChanceButtonClick(int cost) const {
    playButtonSound();
    // Having exactly the cost is enough: 100 points buy the offer at 100, while 99 open the popup
    // and leave the offer standing.
    if (ScoreHandler::instance->specialPoints < cost) {
        noCoinsPopup->setActive(true);
        return;
    }
    ScoreHandler::instance->removeSpecialPoints(cost);
    ContinuePlaying();
}

void OneMoreChanceGUI::OnOneMoreChanceVideoButtonClick() {
    playButtonSound();
    AdsCoordinator::instance->ShowRewardedAdOnExtraLife();
}

void OneMoreChanceGUI::WatchVideoCompleted() const {
    platform::log("Watch video called");
    options->setActive(false);
    afterVideo->setActive(true);
}

void OneMoreChanceGUI::ContinuePlaying() const {
    GameManager::instance->gameState = GameState::game;
    GameManager::instance->StartGame(false, false);
    Deactivate();
}

void OneMoreChanceGUI::OnFreeReviveButtonClick() const {
    playButtonSound();
    ContinuePlaying();
}

void OneMoreChanceGUI::OnGameOverButtonClick() const {
    playButtonSound();
    Deactivate();
    GameManager& game = *GameManager::instance;
    // Both fields are set before GameOver runs, so it already finds the deaths cleared and the
    // chance marked as used.
    game.planeDeaths = 0;
    game.oneMoreChanceUsed = true;
    game.GameOver(0);
}

// The panel on show is not stored anywhere, so the buttons of all three are asked.
bool OneMoreChanceGUI::mayDecline() const {
    return std::ranges::any_of(declineButtons, [](const Handle<Button>& decline) {
        return decline->isLive() && decline->interactable;
    });
}

void OneMoreChanceGUI::ClosePopupPanel() const {
    noCoinsPopup->setActive(false);
}

void OneMoreChanceGUI::OnCoinsShopButtonClick(const std::string& menu) const {
    MissionManager::instance->previousMenu = menu;
    playButtonSound();
    ClosePopupPanel();
    GUIManager::instance->ShowCoinsShopGUI();
}

void OneMoreChanceGUI::SetupIPhoneX() const {
    if (!isIPhoneXOrLater(engine())) return;
    // Only the height changes, and it is set rather than added to, so calling this again moves
    // nothing further.
    for (const TallPlace& place : tallPlaces) place.element.position.y = place.y;
}

}  // namespace skyrend
