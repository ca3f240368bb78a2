// The display's buttons: pause, tutorial, leaving a match, flares and the offer of extra ones.

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/player_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "online/abandon_match.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"
#include "run/pause_gui.h"
#include "run/tutorial_gui.h"

namespace skyrend {
namespace {

constexpr float kHintTimeScale = 0.1F;
constexpr float kWarningSeconds = 3;
constexpr int kExtraFlares = 5;

}  // namespace

// Works the time scale out afresh from what is on view, so a panel must be hidden before this is
// called. It looks at the career display whichever display is running, because the hint, the
// completion panel and the flares offer are only there.
void InGameGUI::resumeRun() {
    const GUIManager& gui = *GUIManager::instance;
    const InGameGUI& career = *gui.inGameGUIC;
    float& scale = gui.engine().time().scale;
    if (gui.pauseGUI->isLive() || gui.tutorialGUI->isLive() || career.levelUpOrContinueGo->isShown() ||
        career.extraFlaresPanel->isShown()) {
        scale = 0;
    } else {
        // A pause opened over the hint thus returns to the hint's 0.1 and not to the run's full
        // speed.
        scale = career.overlayPopupGo->isShown() ? kHintTimeScale : GameManager::instance->runTimeScale();
    }
}

void InGameGUI::OnPauseButtonClick() {
    playButtonSound();
    GUIManager::instance->ShowPauseGUI();
}

void InGameGUI::OnTutorialButtonClick(int num) {
    TutorialGUI::open(num);
}

void InGameGUI::OnClickContinue() const {
    levelUpOrContinueGo->setActive(false);
    extraFlaresPanel->setActive(false);
    resumeRun();
}

void InGameGUI::OnClickExitButton() {
    if (!isMatchInPlay()) return;
    // The first press only shows the warning; a second one while it is still up leaves the match.
    // Once the warning has gone, the next press counts as a first one again.
    if (matchPanel().quitWarning->isActive()) return abandonMatch();
    startRoutine(ExitWarning());
}

Routine InGameGUI::ExitWarning() {
    matchPanel().quitWarning->setActive(true);
    co_await seconds(kWarningSeconds);
    matchPanel().quitWarning->setActive(false);
}

void InGameGUI::EnablePlaneFlaresScript() {
    PlayerManager::instance->DeployFlares();
}

void InGameGUI::OnClickExtraFlaresBtn() const {
    const bool bought = savedState().extraFlaresBought;
    // After a purchase the panel still opens and stops the run, but with the note in place of the
    // offer.
    alreadyUsedText->setActive(bought);
    headerText->setActive(!bought);
    extraFlaresBar->setActive(!bought);
    extraFlaresPanel->setActive(true);
    engine().time().scale = 0;
}

void InGameGUI::BuyFlares() const {
    ScoreHandler& scores = *ScoreHandler::instance;
    // Having exactly the cost is enough. With less, nothing is paid and the offer stays open under
    // the popup.
    if (scores.specialPoints < extraFlaresCost) return noCoinsPopupPanel->setActive(true);

    SoundsManager::instance->PlayDiamondSound();
    scores.removeSpecialPoints(extraFlaresCost);
    PlayerManager::instance->flaresCount += kExtraFlares;
    savedState().extraFlaresBought = true;
    OnClickContinue();
}

// Leaves the flares offer and the time scale as they are; it is `OnClickContinue` that closes the
// offer and lets the run go on.
void InGameGUI::OnClickClosePopup() const {
    noCoinsPopupPanel->setActive(false);
}

void InGameGUI::OnClickBuyCoins(const std::string& menu) const {
    MissionManager::instance->previousMenu = menu;
    playButtonSound();
    OnClickClosePopup();
    GUIManager::instance->ShowCoinsShopGUI();
}

}  // namespace skyrend
