// The ways in which a run ends: the continue offer, the loss and the win.

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "flow/timer.h"
#include "run/in_game_gui.h"
#include "run/one_more_chance_gui.h"
#include "text/leaderboard.h"

namespace skyrend {
namespace {

constexpr int kOffersPerRun = OneMoreChanceGUI::kPrices.size();
/// A run that has lasted no longer than this is quicker to begin again than to continue.
constexpr int kShortRunSeconds = 10;

int wholeSecondsPlayed() {
    return static_cast<int>(Timer::instance->timer);
}

void scoreSecondsAndReport() {
    ScoreHandler& scores = *ScoreHandler::instance;
    scores.increaseScore(wholeSecondsPlayed());

    Leaderboard& board = *Leaderboard::instance;
    const std::optional<GameMode> mode = modeInPlay();
    if (mode == GameMode::career) board.reportScore(scores.score);
    if (mode == GameMode::survival) board.reportScore(scores.bestTime);
    if (mode == GameMode::timeattack) board.reportScore(scores.highScoreTA);
}

}  // namespace

void GameManager::GameOver(float delay) {
    if (run_ != Run::underWay) return;
    run_ = Run::losing;
    pendingEnd_ = startRoutine(loseAfter(delay));
}

void GameManager::GameOverWin(float delay) {
    if (run_ != Run::underWay && run_ != Run::losing) return;
    stopRoutine(pendingEnd_);
    run_ = Run::winning;
    pendingEnd_ = startRoutine(winAfter(delay));
}

Routine GameManager::loseAfter(float delay) {
    co_await seconds(delay);
    // A pause or a panel may have stopped the run in the very frame in which the delay ran out.
    while (isPlaying() && engine().time().scale == 0) co_await nextFrame();

    SoundsManager::instance->PlayGameOverSound();
    enterState(GameState::gameover);
    if (isMatchInPlay()) {
        endMatch();
    } else if (mayContinue()) {
        offerToContinue();
    } else {
        endLostRun();
    }
}

void GameManager::endMatch() {
    closeRun();
    if (currentMode() == GameMode::duels) {
        GUIManager::instance->ShowDuelsGameOverGUI();
    } else {
        GUIManager::instance->ShowMultiGameOverGUI();
    }
}

bool GameManager::mayContinue() const {
    const GUIManager& gui = *GUIManager::instance;
    return planeDeaths < kOffersPerRun && !oneMoreChanceUsed && wholeSecondsPlayed() > kShortRunSeconds &&
           !gui.inGameGUI->isTimeUp() && !gui.inGameGUIC->continueGame;
}

void GameManager::offerToContinue() {
    run_ = Run::underWay;
    GUIManager& gui = *GUIManager::instance;
    gui.ShowOneMoreChanceGUI();
    switch (planeDeaths++) {
        case 0: return gui.oneMoreChanceGUI->ShowFirstDeathPanel();
        case 1: return gui.oneMoreChanceGUI->ShowSecondDeathPanel();
        default: return gui.oneMoreChanceGUI->ShowThirdDeathPanel();
    }
}

// The results pay their reward as they open, so the seconds count towards it only in a win.
void GameManager::endLostRun() {
    closeRun();
    planeDeaths = 0;
    GUIManager::instance->ShowGameOverGUI();
    if (!isChristmas()) scoreSecondsAndReport();
}

Routine GameManager::winAfter(float delay) {
    co_await seconds(delay);
    enterState(GameState::gameover);
    closeRun();
    planeDeaths = 0;
    scoreSecondsAndReport();
    GUIManager::instance->ShowGameOverGUI();
}

}  // namespace skyrend
