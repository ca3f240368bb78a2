#include "run/pause_gui.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/plane.h"
#include "flow/preference_keys.h"
#include "flow/sounds_manager.h"
#include "flow/switch_plane.h"
#include "menus/main_menu_gui.h"
#include "platform/audio.h"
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

std::string pictureOfModeInPlay() {
    constexpr std::array<const char*, kGameModeCount> kNames{"career", "multiplayer", "tournament", "events",
                                                             "duels",  "survival",    "timeattack"};
    const auto mode = modeInPlay();
    return std::string{"art/mode-"} + (mode ? kNames.at(static_cast<std::size_t>(*mode)) : "christmas");
}

}  // namespace

void PauseGUI::Activate() {
    engine().time().scale = 0;
    setActive(true);
    SoundImage();
    ShowMissionsWithColors();
}

void PauseGUI::ShowMissionsWithColors() const {
    platform::log("in ShowMissionsWithColors");
    const Objectives objectives = runObjectives();
    missionsText->showFitted(objectives, Wording::progress, kTallestList);
    objIndicatorGo->show(objectives);
    illustration->setActive(objectives.empty());
    illustration->face.picture = pictureOfModeInPlay();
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
    MissionManager::instance->ResetAllMissionGoalsCount();
    MissionManager::instance->gameCompleted = false;
    Deactivate();
    leaveChristmas();
    GUIManager::instance->ShowMainMenuGUI();
    SoundImageMainMenu();
}

void PauseGUI::OnTutorialButtonClick(int num) const {
    playButtonSound();
    if (isChristmas()) {
        xmasTutorial->setActive(true);
        return;
    }
    GUIManager::instance->ShowTutorialGUI();
    TutorialGUI::instance->ResetTutorial();
    TutorialGUI::instance->menuType = num;
}

void PauseGUI::OnClickNextBackBtn(bool isPage1) const {
    playButtonSound();
    page1->setActive(isPage1);
    page2->setActive(!isPage1);
}

void PauseGUI::OnClickCloseT() const {
    playButtonSound();
    xmasTutorial->setActive(false);
}

void PauseGUI::OnSoundButtonClick() const {
    platform::Audio& audio = engine().services().audio;
    const bool on = audio.masterVolume() == 0;
    audio.setMasterVolume(on ? 1 : 0);
    engine().preferences().setString(keys::kSoundStatus, on ? "true" : "false");
    SoundImage();
    SoundImageMainMenu();
    Settings::instance->CheckSound();
}

void PauseGUI::SoundImage() const {
    showSound(*soundButton);
}

void PauseGUI::SoundImageMainMenu() const {
    showSound(*MainMenuGUI::instance->audioBtn);
}

void PauseGUI::showSound(const Button& button) const {
    const bool on = engine().services().audio.masterVolume() != 0;
    button.object().children().front()->get<Image>()->face.picture =
        on ? "icons/sound-on" : "icons/sound-off";
}

}  // namespace skyrend
