// What the display does in every frame of a run: the clocks, the counters and the plane's own weapons.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "flow/player_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/timer.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"

namespace skyrend {
namespace {

constexpr float kAutoFlareSeconds = 5;

std::string secondsLeft(float clock) {
    return fmt::format("{:02}", std::lround(std::max(clock, 0.0F)));
}

void workWeapons() {
    if (!Plane::instance) return;
    PlayerManager& player = *PlayerManager::instance;
    if (Plane::instance->isFiring) player.SpawnPlayerBullets();

    PlaneController& controller = *Plane::instance->controller;
    if (!controller.isAutoFlares) return;
    controller.nextFlareTime = kAutoFlareSeconds;
    player.DeployFlaresContinuously();
}

}  // namespace

void InGameGUI::onUpdate() {
    // Coins also come in while the run stands still under the offer of extra flares.
    specialPointsText->text = std::to_string(ScoreHandler::instance->specialPoints);
    if (engine().time().scale == 0 || !isPlaying()) return;

    advanceClock();
    showClock();
    refreshFlareButtons();
    MissionManager::instance->timeSurvived = static_cast<int>(timer);
    if (objectiveOverlay) followObjectives();
    workWeapons();
}

void InGameGUI::advanceClock() {
    const float elapsed = engine().time().delta / GameManager::instance->runTimeScale();
    const GameMode mode = currentMode();
    if (mode != GameMode::timeattack && !isMatchInPlay()) {
        timer += elapsed;
        if (mode == GameMode::survival) ScoreHandler::instance->TimeChange(timer);
        return;
    }
    // A clock that has run out stays so, whatever bonus the last missiles still earn.
    if (timer > 0) {
        float& secondsToGo = isMatchInPlay() ? timer : timeAttackTimer;
        secondsToGo -= elapsed;
        timer = secondsToGo;
    }
    if (timer <= 0 && Plane::instance) Plane::instance->Explode();
}

bool InGameGUI::isTimeUp() const {
    return modeInPlay() == GameMode::timeattack && timer <= 0;
}

void InGameGUI::showClock() const {
    if (isMatchInPlay()) {
        matchPanel().timerText->text = secondsLeft(timer);
    } else if (currentMode() == GameMode::tournament) {
        tscoreText->text = std::to_string(tscore);
    } else if (currentMode() == GameMode::timeattack) {
        scoreText->text = timer > 0 ? secondsLeft(timer) : "0";
    } else {
        scoreText->text = Timer::FloatToTime(timer, "#00:00");
    }
}

// With the player's own flares used up the buttons stay as they are: the last flare takes them away.
void InGameGUI::refreshFlareButtons() {
    MissionManager& missions = *MissionManager::instance;
    const PlayerManager& player = *PlayerManager::instance;
    missions.flaresBought = missions.GetFlaresPlayerPrefs();
    const bool inStock = player.flaresCount > 0;
    if (savedState().flarePlaneSelected) {
        player.showFlareButtons(inStock);
    } else if (!missions.flaresBought || inStock) {
        player.showFlareButtons(missions.flaresBought);
    }
    player.showFlareCount();
}

}  // namespace skyrend
