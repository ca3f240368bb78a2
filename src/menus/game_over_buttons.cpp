// The ways on from the results screen.

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/plane.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "menus/game_over_gui.h"
#include "menus/pre_game_gui.h"
#include "menus/unlock_announcement.h"
#include "platform/log.h"
#include "run/mission_manager.h"
#include "shop/ads_coordinator.h"
#include "text/leaderboard.h"
#include "text/share_manager.h"

namespace skyrend {
namespace {

/// Every button but the pop-up's closes the books on the run.
void clickAndSettleRun() {
    playButtonSound();
    MissionManager::instance->ResetAllMissionGoalsCount();
    // Rearms showCareerWin, which raises the player's level only if it finds this flag false. Left
    // true, it would keep the next career win from counting.
    MissionManager::instance->gameCompleted = false;
}

}  // namespace

void GameOverGUI::Deactivate() {
    setActive(false);
    happyHoursBonusText->setActive(false);
}

// The shared exit of the buttons that lead to another screen. Leaderboard, share and coins only
// settle the run and leave this screen active.
void GameOverGUI::leave() {
    clickAndSettleRun();
    Deactivate();
    // Whichever way leads on, the last level's win must have opened free play.
    MissionManager::instance->CheckPlayerPrefsForFreePlay();
}

void GameOverGUI::OnPlayButtonClick() {
    leave();
    GUIManager::instance->ShowPreGameGUI();
}

// Leads the same way as the play button; showVerdict shows one of the two, play after a win and
// retry after a loss.
void GameOverGUI::OnRetryButtonClick() {
    leave();
    GUIManager::instance->ShowPreGameGUI();
}

void GameOverGUI::OnBallShopClick() {
    leave();
    GUIManager::instance->ShowShopGUI();
}

void GameOverGUI::OnMainMenuButtonClick() {
    leave();
    // The plane may no longer exist when the results are left, hence the test before its boosters
    // are stopped.
    if (Plane::instance) {
        Plane::instance->StopSpeedBooster();
        Plane::instance->StopShield();
    }
    GUIManager::instance->ShowMainMenuGUI();
}

void GameOverGUI::OnLeaderboardButtonClick() {
    clickAndSettleRun();
    hideBGImages();
    unlocks->resetUnlockTextImages();
    Leaderboard::instance->showLeaderboard();
}

void GameOverGUI::OnShareButtonClick(const std::string& menu) {
    clickAndSettleRun();
    ShareManager::instance->share(menu, ScoreHandler::instance->highScore);
}

void GameOverGUI::OnGetCoinButtonClick() {
    clickAndSettleRun();
    // The sum already includes the happy-hours doubling if HappyHoursBonusCoins has run by the
    // time of the click.
    AdsCoordinator::instance->GameOver(GetCoinButton, freeCoinsText, doubleRewardCoins);
    platform::log("end of OnGetCoinButtonClick");
}

void GameOverGUI::OnClickPopupPanelOkButton() {
    // The pop-up lies on the results screen, so closing it leaves the mission counts and the win
    // flag alone.
    playButtonSound();
    popupPanel->setActive(false);
    platform::log("panel deactivate");
}

}  // namespace skyrend
