/*
 * Opens the screen that fits the selected mode or the Christmas variant. The main menu and the
 * pre-run screens first have GameManager give up the current run and reset the field. The results
 * hide the run's displays before they open. GameManager calls in here when a run starts or ends,
 * and the functions here that set its state directly must refresh the controls themselves.
 */
#include "flow/gui_manager.h"

#include "competitions/christmas_game_over_gui.h"
#include "competitions/christmas_in_game_gui.h"
#include "competitions/christmas_pre_game_gui.h"
#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "menus/game_over_gui.h"
#include "menus/main_menu_gui.h"
#include "menus/pre_game_gui.h"
#include "online/duels_game_over.h"
#include "online/duels_pregame.h"
#include "online/multi_game_over.h"
#include "online/multi_pregame.h"
#include "playfield/plane_properties.h"
#include "run/in_game_gui.h"
#include "run/one_more_chance_gui.h"
#include "run/pause_gui.h"
#include "run/tutorial_gui.h"
#include "shop/coins_gui.h"
#include "shop/shop_handler.h"
#include "text/settings.h"

namespace skyrend {

void GUIManager::ShowMainMenuGUI() {
    GameManager& game = *GameManager::instance;
    hideDisplays();
    game.leaveRun();
    game.gameState = GameState::menu;
    game.ResetGame(true, true);
    mainMenuGUI->setActive(true);
    // Comes last, because it reads the state set above and must also reach the controls of a plane
    // that the reset may have spawned.
    GameManager::refreshControls();
}

void GUIManager::ShowPreGameGUI() {
    GameManager& game = *GameManager::instance;
    game.leaveRun();
    game.ResetGame(true, true);
    engine().returnFreeMemoryAfterFrame();  // as the field of a run left behind is cleared
    // Returns with the state unchanged; StartPreMissions enters pregame itself after this call.
    // The Christmas branch below sets it here.
    if (!isChristmas()) return preRunScreen().setActive(true);

    game.gameState = GameState::pregame;
    christmasPreGameGUI->setActive(true);
    // The counterpart is in leaveChristmas, which reapplies the properties once the switch is off.
    PlaneProperties::reapply();
    GameManager::refreshControls();
}

Object& GUIManager::preRunScreen() const {
    switch (currentMode()) {
        case GameMode::career: return preGameGUI->object();
        case GameMode::multiplayer: return multiPregame->object();
        case GameMode::tournament: return *tournamentPregame;
        case GameMode::events: return *eventsPregame;
        case GameMode::duels: return duelsPregame->object();
        case GameMode::survival:
        // These two share the screen returned below the switch.
        case GameMode::timeattack: break;
    }
    return preGameGUIO->object();
}

InGameGUI& GUIManager::displayOfMode() const {
    // Gives inGameGUI in the Christmas variant too, so callers that want the display really in use
    // check isChristmas first, as ShowInGameGUI does.
    return areObjectivesInPlay() ? *inGameGUIC : *inGameGUI;
}

bool GUIManager::isRunOnScreen() const {
    return isPlaying() && (inGameGUI->isLive() || inGameGUIC->isLive() || christmasInGameGUI->isLive());
}

void GUIManager::ShowInGameGUI() {
    if (isChristmas()) return christmasInGameGUI->setActive(true);
    displayOfMode().setActive(true);
    displayOfMode().setEnabled(true);
}

// A run's field and display go when it ends, and leave the heap holding much that nothing needs now.
void GUIManager::hideDisplays() {
    // All three are hidden, so no caller needs to know which one the run used.
    inGameGUIC->setActive(false);
    inGameGUI->setActive(false);
    christmasInGameGUI->setActive(false);
    engine().returnFreeMemoryAfterFrame();
}

void GUIManager::ShowGameOverGUI() {
    hideDisplays();
    if (isChristmas()) {
        christmasGameOverGUI->setActive(true);
    } else {
        gameOverGUI->setActive(true);
    }
}

void GUIManager::ShowMultiGameOverGUI() {
    hideDisplays();
    multiGameOver->setActive(true);
}

void GUIManager::ShowDuelsGameOverGUI() {
    hideDisplays();
    duelsGameOver->setActive(true);
}

void GUIManager::ShowTutorialGUI() {
    tutorialGUI->Activate();
    Settings::instance->settingsGUI->setActive(false);
}

void GUIManager::ShowPauseGUI() {
    pauseGUI->Activate();
}

void GUIManager::ShowOneMoreChanceGUI() {
    // The run's display stays up, unlike for the results, because the run may still go on.
    oneMoreChanceGUI->setActive(true);
}

void GUIManager::ShowShopGUI() {
    ShopHandler::Activate();
}

void GUIManager::ShowCoinsShopGUI() {
    coinshopGUI->setActive(true);
}

}  // namespace skyrend
