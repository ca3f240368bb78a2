/*
 * Keeps the score of a Christmas run and its display. Showing the screen resets the score, selects
 * drag steering and arranges the power buttons; each update then refreshes the coins and fires the
 * plane's guns while play goes on. Hiding it puts back the time scale and the button panel's
 * place, which are shared with the rest of the game.
 */
#include "competitions/christmas_in_game_gui.h"

#include <fmt/core.h>

#include "competitions/christmas_pre_game_gui.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/gui_manager.h"
#include "flow/plane.h"
#include "flow/player_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "flow/tall_screen.h"
#include "run/in_game_vip_buttons.h"
#include "run/pause_gui.h"
#include "text/settings.h"

namespace skyrend {
namespace {

constexpr float kHintSeconds = 3;

}  // namespace

void ChristmasInGameGUI::onCreate() {
    instance = this;
    SetupIPhoneX();
}

void ChristmasInGameGUI::onShow() {
    score = 0;
    scoreText->text = std::to_string(score);
    Settings::instance->controllerIndex = Settings::kDragSteering;
    pos = boundry->position.x;
    showCoins();

    tutorialGO->setActive(false);
    // The flag turns true once the hint has been shown, so the hint starts only while it is still
    // false.
    if (!savedState().isFirstPlay) tutorialIE = startRoutine(DisplayTutorialCo());

    InGameVipButtons& powers = *InGameVipButtons::instance;
    powers.DisableAll();
    powers.buttonPanel->position = powerButtonShift;
    if (ChristmasPreGameGUI::instance->christmasPlaneID == ChristmasPlane::coinsPlanelId) {
        powers.ShieldPlaneSelected();
    }
}

void ChristmasInGameGUI::onHide() {
    engine().time().scale = 1;
    if (InGameVipButtons::instance) InGameVipButtons::instance->buttonPanel->position = {};
}

// The special plane has guns of its own, so it is firing from its first frame on, also after a continue.
void ChristmasInGameGUI::onUpdate() {
    showCoins();
    pauseButton->setActive(isPlaying());
    // No bullets are spawned while time stands still, outside play, or when there is no plane
    // whose isFiring could be read.
    if (engine().time().scale == 0 || !isPlaying() || !Plane::instance) return;
    if (Plane::instance->isFiring) PlayerManager::instance->SpawnPlayerBullets();
}

void ChristmasInGameGUI::addScore(int points) {
    score += points;
    scoreText->text = std::to_string(score);
}

void ChristmasInGameGUI::showCoins() const {
    // Pads to at least two digits: 7 is shown as 07, while 123 stays 123.
    splPointsText->text = fmt::format("{:02}", ScoreHandler::instance->specialPoints);
}

Routine ChristmasInGameGUI::DisplayTutorialCo() {
    tutorialGO->setActive(true);
    co_await seconds(kHintSeconds);
    StopTutorial();
}

void ChristmasInGameGUI::StopTutorial() {
    tutorialGO->setActive(false);
    savedState().isFirstPlay = true;
    SaveManager::Instance->UpdateState();
    // The hint's own routine also gets here when its three seconds are up, so the stop comes last,
    // after the flag is set and saved.
    stopRoutine(tutorialIE);
}

void ChristmasInGameGUI::OnPauseButtonClick() {
    playButtonSound();
    GUIManager::instance->ShowPauseGUI();
    PauseGUI::instance->SoundImage();
}

void ChristmasInGameGUI::SetupIPhoneX() const {
    placeForIPhoneX(engine(), {{*coinPanel, -30}, {*scorePanel, -30}, {*pauseButton, -40}});
}

}  // namespace skyrend
