/*
 * Freezes the run while the pause screen is up, lists the objectives with their progress, and
 * leads back to the run, to the main menu or to the tutorial. Activate stops the clock before
 * showing the screen, and closing goes through InGameGUI::resumeRun. In the Christmas run the tips
 * open inside this screen instead of the separate tutorial. The sound switch also refreshes the
 * icons of the main menu and the settings.
 */
#include "run/pause_gui.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/mode_picture.h"
#include "flow/plane.h"
#include "flow/sound_switch.h"
#include "flow/sounds_manager.h"
#include "flow/switch_plane.h"
#include "menus/main_menu_gui.h"
#include "online/duels_pregame.h"
#include "platform/log.h"
#include "playfield/item_destroyer.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"
#include "run/objective_dots.h"
#include "run/objective_list.h"
#include "run/tutorial_gui.h"
#include "text/settings.h"

namespace skyrend {
namespace {

constexpr float kTallestList = 256;

}  // namespace

// Deactivate only hides the screen and leaves the time scale at 0, so a caller that goes back to
// the run must also resume it, as OnCloseButtonClick does.
void PauseGUI::Activate() {
    engine().time().scale = 0;
    setActive(true);
    ShowMissionsWithColors();
}

void PauseGUI::ShowMissionsWithColors() const {
    platform::log("in ShowMissionsWithColors");
    const Objectives objectives = runObjectives();
    missionsText->showFitted(objectives, Wording::progress, kTallestList);
    objIndicatorGo->show(objectives);
    illustration->setActive(objectives.empty());
    illustration->face.picture = pictureOf(modeInPlay());
}

void PauseGUI::OnCloseButtonClick() const {
    Deactivate();
    InGameGUI::resumeRun();
}

void PauseGUI::onHomeButtonClick() const {
    playButtonSound();
    ItemDestroyer::instance->ClearAllItems();
    SwitchPlane::endSwitch();
    Plane::stopPickedUpPowers();
    // The duel check asks whether the run is on screen, so it comes before this screen closes and
    // the main menu is shown.
    GUIManager& gui = *GUIManager::instance;
    // The back key pauses even a duel.
    if (gui.isRunOnScreen() && modeInPlay() == GameMode::duels) gui.duelsPregame->returnLoanedPlane();
    MissionManager::instance->ResetAllMissionGoalsCount();
    MissionManager::instance->gameCompleted = false;
    Deactivate();
    leaveChristmas();
    gui.ShowMainMenuGUI();
}

void PauseGUI::OnTutorialButtonClick(int num) const {
    // TutorialGUI::open plays the button sound itself, so the sound below is for the Christmas
    // tips alone, which have no use for num.
    if (!isChristmas()) return TutorialGUI::open(num);
    playButtonSound();
    showChristmasTips(true);
}

void PauseGUI::OnClickNextBackBtn(bool isPage1) const {
    playButtonSound();
    page1->setActive(isPage1);
    page2->setActive(!isPage1);
}

void PauseGUI::OnClickCloseT() const {
    playButtonSound();
    showChristmasTips(false);
}

// The tips stand in the panel's place: over it, its frame would show around theirs.
void PauseGUI::showChristmasTips(bool shown) const {
    // One of the two is always hidden. onHide passes false, so the next pause starts with the card
    // and not with tips left open.
    xmasTutorial->setActive(shown);
    card->setActive(!shown);
}

void PauseGUI::OnSoundButtonClick() const {
    toggleSound(engine());
    // Comes after the toggle, because the icons are chosen from the engine's current sound state.
    showSoundEverywhere();
}

void PauseGUI::showSoundEverywhere() const {
    SoundImage();
    SoundImageMainMenu();
    Settings::instance->CheckSound();
}

void PauseGUI::SoundImage() const {
    soundButtonIcon->face.picture = soundIcon(engine());
}

void PauseGUI::SoundImageMainMenu() const {
    MainMenuGUI::instance->audioIcon->face.picture = soundIcon(engine());
}

}  // namespace skyrend
