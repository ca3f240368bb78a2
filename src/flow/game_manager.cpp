/*
 * Starts runs, clears up between them and keeps the clock speed and the steering controls in step
 * with the state. StartGame marks the run as under way, resets what its flags ask for, and then
 * opens the display and enters the game state. Leaving a run cancels its pending end and closes
 * it, which puts the clock back to normal.
 */
#include "flow/game_manager.h"

#include "engine/engine.h"
#include "flow/controller.h"
#include "flow/controller2_manager.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/plane.h"
#include "flow/player_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/timer.h"
#include "menus/pre_game_gui.h"
#include "playfield/item_destroyer.h"
#include "playfield/spawner_manager.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"

namespace skyrend {
namespace {

/// Nothing that an earlier run has counted or won may carry over into a fresh one.
void forgetObjectives() {
    InGameGUI& display = *GUIManager::instance->inGameGUIC;
    // Cleared in every mode, because mayContinue reads continueGame even where no objectives are
    // in play.
    display.continueGame = false;
    display.gameWin = false;
    if (!areObjectivesInPlay()) return;
    MissionManager::instance->ResetAllMissionGoalsCount();
    MissionManager::instance->gameCompleted = false;
}

bool isFastMode() {
    const std::optional<GameMode> mode = modeInPlay();
    // In the Christmas variant the mode is empty and equals none of these, so its runs are never
    // fast.
    return mode == GameMode::survival || mode == GameMode::duels ||
           (mode == GameMode::career && savedState().isProMode);
}

}  // namespace

void GameManager::StartPreMissions() {
    GUIManager& gui = *GUIManager::instance;
    gui.ShowPreGameGUI();
    if (modeInPlay() == GameMode::career) gui.preGameGUI->GetPlayerLevel();
    enterState(GameState::pregame);
}

void GameManager::StartGame(bool resetScore, bool resetOneMoreChance) {
    GUIManager& gui = *GUIManager::instance;
    // An end still pending from the run before would otherwise cut this one short.
    stopRoutine(pendingEnd_);
    run_ = Run::underWay;
    // Needs run_ set first, since runTimeScale gives 1 while there is no run.
    engine().time().scale = runTimeScale();
    ResetGame(resetScore, resetOneMoreChance);
    if (resetScore) forgetObjectives();
    // A run given up on the way to the menu leaves its continue offers to no later run.
    if (resetScore && resetOneMoreChance) planeDeaths = 0;

    SpawnerManager::instance->coinspawner->CallSpawnItem(0);
    ScoreHandler::instance->incrementNumberOfGames();
    gui.ShowInGameGUI();
    if (!isChristmas()) gui.displayOfMode().GetPlayerLevel();
    enterState(GameState::game);
}

void GameManager::ResetGame(bool resetScore, bool resetOneMoreChance) {
    if (!Plane::instance) PlayerManager::instance->SpawnNewPlane();
    ItemDestroyer::instance->ClearAllItems();
    if (resetOneMoreChance) oneMoreChanceUsed = false;
    if (resetScore) {
        ScoreHandler::instance->reset();
        Timer::instance->ResetTimer();
    }
}

void GameManager::leaveRun() {
    // The endings call closeRun from within the pending routine; here that routine must be
    // stopped, or it would end a run already left.
    stopRoutine(pendingEnd_);
    closeRun();
}

void GameManager::closeRun() {
    run_ = Run::none;
    Plane::stopPickedUpPowers();  // however the run ended, none of its powers flies on over the next screens
    engine().time().scale = runTimeScale();
}

float GameManager::runTimeScale() const {
    return run_ != Run::none && isFastMode() ? survivalTimeScale : 1;
}

void GameManager::enterState(GameState state) {
    gameState = state;
    refreshControls();
}

void GameManager::refreshControls() {
    Controller::instance->ChangeController();
    if (Controller2Manager::instance) Controller2Manager::instance->ChangeController();
}

}  // namespace skyrend
