/*
 * Fills the briefing before a run and answers its buttons. One class serves two layouts, told
 * apart by whether the objectives handle is set, and onShow fills only the elements that belong to
 * the layout at hand. The career's path reads the level from MissionManager and derives the title,
 * caption, rows and dots from it, while the other path describes the current mode.
 */
#include "menus/pre_game_gui.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/mode_picture.h"
#include "flow/plane.h"
#include "flow/save_manager.h"
#include "flow/sounds_manager.h"
#include "platform/log.h"
#include "run/mission_manager.h"
#include "run/objective_dots.h"
#include "run/objective_list.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

/// The most that the rows may take and still leave the plane beneath them in view.
constexpr float kTallestList = 176;

}  // namespace

void PreGameGUI::onShow() {
    Plane::stopPickedUpPowers();
    if (briefsCareer()) {
        // Pro mode goes off whenever the career's briefing is shown, so it has to be chosen anew
        // each time. The reset comes before showProMode, which draws the switch from this flag.
        savedState().isProMode = false;
        showProMode();
        GetPlayerLevel();
    } else {
        showMode();
        showTips();
    }
}

void PreGameGUI::GetPlayerLevel() {
    // This method is public, and the other layout lacks the labels and lists used below.
    if (!briefsCareer()) return;
    cLevel = MissionManager::instance->GetPlayerLevel();
    const bool freePlay = MissionManager::instance->freePlay;
    // Free play hands an empty set of goals to both the rows and the dots, so neither is given the
    // goals of a level.
    const Objectives goals = freePlay ? Objectives{} : levelObjectives(cLevel);
    MissionTitle->text = freePlay ? Texts::PreGameFreePlayString : Texts::PreGameObjectivesTextString;
    levelText->text = freePlay ? Texts::MainMenuCareerModeString : levelCaption(cLevel);
    objectives->showFitted(goals, Wording::goal, kTallestList);
    objIndicatorGo->show(goals);
    showTips();
    platform::log("PreGameGUI GetPlayerLevel() cLevel" + std::to_string(cLevel));
}

// Whatever is not survival is described as time attack, so a third mode would need its own case
// here.
void PreGameGUI::showMode() const {
    const bool survival = currentMode() == GameMode::survival;
    ModeNameText->text = survival ? Texts::MainMenuSurvivalModeString : Texts::MainMenuTimeAttackModeString;
    InfoTextS->text =
        survival ? Texts::PreGameSurvivalModeInfoString : Texts::PreGameTimeAttackModeInfoString;
    modePicture->face.picture = pictureOf(currentMode());
}

void PreGameGUI::showTips() const {
    tipText->text = engine().decorRandom().pick(Texts::tips);
}

// Draws the switch from the saved flag alone, so it has to be called after each change of that
// flag.
void PreGameGUI::showProMode() const {
    const bool on = savedState().isProMode;
    proModeOn->setActive(on);
    proModeOff->setActive(!on);
    toggleBG->face = Look::of(object()).face(on ? kSwitchOnFace : kSwitchOffFace);
}

void PreGameGUI::OnProModeButtonClick() const {
    playButtonSound();
    savedState().isProMode = !savedState().isProMode;
    showProMode();
}

void PreGameGUI::OnPlayButtonClick() const {
    playButtonSound();
    GameManager::instance->StartGame(true, true);
    setActive(false);
}

void PreGameGUI::OnShopButtonClick() const {
    playButtonSound();
    setActive(false);
    GUIManager::instance->ShowShopGUI();
}

void PreGameGUI::OnHomeButtonClick() const {
    playButtonSound();
    GUIManager::instance->ShowMainMenuGUI();
    setActive(false);
}

}  // namespace skyrend
