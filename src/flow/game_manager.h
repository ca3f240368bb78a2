#pragma once

#include "engine/core/object.h"

namespace skyrend {

/// The state of the game, and the start and end of every run.
class GameManager : public Component {
public:
    enum class GameState { menu, pregame, game, gameover = 4 };

    static inline Handle<GameManager> instance;

    GameState gameState = GameState::menu;
    bool oneMoreChanceUsed = false;  ///< the player declined to continue this run
    int planeDeaths = 0;             ///< continue offers shown so far in this run
    float survivalTimeScale = 1.5F;  ///< of the fast runs: survival, duels and the career's pro mode

    /// Both flags set start a fresh run; both clear go on after a continue offer.
    void StartGame(bool resetScore, bool resetOneMoreChance);
    void StartPreMissions();
    void ResetGame(bool resetScore, bool resetOneMoreChance);

    /// After seconds of game time, offers to continue or shows the results. A run ends once: this does
    /// nothing while an end is pending, or when no run is under way.
    void GameOver(float delay);
    /// Takes the place of a pending loss.
    void GameOverWin(float delay);
    /// Gives up the run without results and cancels its pending end. Showing the main menu or a pre-run
    /// screen through the GUIManager does this already.
    void leaveRun();

    /// The speed that the run goes back to after any pause; 1 outside a run.
    float runTimeScale() const;
    /// Shows or hides the steering controls for the current state.
    static void refreshControls();

private:
    enum class Run { none, underWay, losing, winning };

    void onCreate() override { instance = this; }

    Routine loseAfter(float delay);
    Routine winAfter(float delay);
    void enterState(GameState state);
    bool mayContinue() const;
    void offerToContinue();
    void endLostRun();
    void endMatch();
    void closeRun();

    Run run_ = Run::none;
    RoutineId pendingEnd_{};
};

using GameState = GameManager::GameState;

/// Whether the state is `game`, paused or not.
inline bool isPlaying() {
    return GameManager::instance && GameManager::instance->gameState == GameState::game;
}

}  // namespace skyrend
