// Where the main menu's buttons lead.

#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/gui_manager.h"
#include "flow/mode_selector.h"
#include "flow/sounds_manager.h"
#include "menus/main_menu_gui.h"
#include "run/mission_manager.h"
#include "run/tutorial_gui.h"
#include "text/leaderboard.h"
#include "text/localization_manager.h"
#include "text/rate_manager.h"
#include "text/settings.h"
#include "text/share_manager.h"

namespace skyrend {

void MainMenuGUI::OnPlayButtonClick() {
    playButtonSound();
    // There may be no mode in play. An empty optional equals none of the modes below, so that case
    // ends at the pre-game screen.
    const std::optional<GameMode> mode = modeInPlay();
    const bool opensByLevel = mode == GameMode::survival || mode == GameMode::timeattack;
    if (opensByLevel && !ModeSelector::instance->canPlay) {
        showLockedModePopup();
        // Returns before the menu is hidden, so the pop-up appears over it.
        return;
    }
    // Survival, time attack and career with levels start through the missions. Everything else,
    // including career in free play, goes straight to the pre-game screen.
    if (opensByLevel || (mode == GameMode::career && !MissionManager::instance->freePlay)) {
        GameManager::instance->StartPreMissions();
    } else {
        GUIManager::instance->ShowPreGameGUI();
    }
    setActive(false);
}

void MainMenuGUI::OnShopButtonClick() {
    playButtonSound();
    setActive(false);
    GUIManager::instance->ShowShopGUI();
}

void MainMenuGUI::OnCoinsShopButtonClick(const std::string& menu) {
    // Set before the coin screen opens, so that the way back is known by the time it shows.
    MissionManager::instance->previousMenu = menu;
    playButtonSound();
    setActive(false);
    GUIManager::instance->ShowCoinsShopGUI();
}

void MainMenuGUI::OnSettingsButtonClick() {
    // The menu stays active behind the settings, whereas the two shop buttons hide it.
    Settings::instance->settingsGUI->setActive(true);
    playButtonSound();
}

void MainMenuGUI::OnLeaderboardButtonClick() {
    playButtonSound();
    Leaderboard::instance->showLeaderboard();
}

void MainMenuGUI::OnRateButtonClick() {
    playButtonSound();
    RateManager::instance->rateGame();
}

void MainMenuGUI::OnShareButtonClick(const std::string& menu) {
    playButtonSound();
    // No run has just ended here, so the score passed is 0; the results screen passes the high
    // score instead.
    ShareManager::instance->share(menu, 0);
}

void MainMenuGUI::OnTutorialButtonClick(int num) {
    TutorialGUI::open(num);
}

void MainMenuGUI::showLockedModePopup() {
    using Texts = LocalizationManager;
    popupPanelTitleText->text = Texts::ModePopupTitleString;
    // Any mode but survival gets the time-attack text, so call this only with one of these two
    // selected, as OnPlayButtonClick does.
    popupPanelBodyText->text = currentMode() == GameMode::survival
                                   ? Texts::PopupReachLevel4ToUnlockSurvivalString
                                   : Texts::PopupReachLevel7ToUnlockTimeAttackString;
    okayText->text = Texts::PopupOkString;
    popupPanel->setActive(true);
}

void MainMenuGUI::ClosePopupPanel() {
    // Leaves the selected mode as it is; pressing play again repeats the test of `canPlay`.
    popupPanel->setActive(false);
}

}  // namespace skyrend
