/*
 * Drives the options panel: its handlers change stored settings and redraw the part of the panel
 * that shows them. The steering scheme is kept in the preferences, while the overlay and the
 * appearance are kept in the saved state. The show methods only read these values, so a handler
 * has to change them first, and onStart restores the scheme before it draws.
 */
#include "text/settings.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/camera_follow.h"
#include "flow/gui_manager.h"
#include "flow/preference_keys.h"
#include "flow/save_manager.h"
#include "flow/sound_switch.h"
#include "flow/sounds_manager.h"
#include "menus/main_menu_gui.h"
#include "platform/address_opener.h"
#include "platform/config.h"
#include "run/pause_gui.h"
#include "run/tutorial_gui.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr float kLocalizeDelay = 0.1F;

// Values of SaveState::appearanceSetting.
constexpr int kLightAppearance = 1;
constexpr int kDarkAppearance = 2;

enum AppearanceIcon { darkIcon, lightIcon, automaticIcon };

}  // namespace

void Settings::onStart() {
    restoreControlScheme();
    showControl();
    showOverlay();
    showAppearance();
    startRoutine(LocalizeText());
}

Routine Settings::LocalizeText() {
    // These captions are assigned once, 0.1 seconds after the start; this routine does not repeat
    // them if the strings change later.
    co_await seconds(kLocalizeDelay);
    optionText->text = Texts::optionsString;
    soundText->text = Texts::soundString;
    controlText->text = Texts::controlString;
    tutorialText->text = Texts::tutorialString;
    rateusText->text = Texts::rateusString;
    overlayText->text = Texts::overlayString;
    autoInfoText->text = Texts::autoModeInfo;
    helpAndSupportText->text = Texts::helpAndSupportString;
    closeButtonText->text = Texts::closeString;
}

void Settings::Sound() {
    GUIManager::instance->pauseGUI->OnSoundButtonClick();
}

void Settings::CheckSound() {
    soundButtonimage->face.picture = soundIcon(engine());
}

void Settings::restoreControlScheme() {
    controllerIndex = engine().preferences().getInt(keys::kControllerIndex);
}

void Settings::Controls() {
    playButtonSound();
    // Anything but rotate steering turns into rotate steering: 0 gives 1, while 1 and also 2 (drag
    // steering) give 0. So 2 is not stored from here.
    controllerIndex = controllerIndex == kRotateSteering ? kTouchHalves : kRotateSteering;
    engine().preferences().setInt(keys::kControllerIndex, controllerIndex);
    showControl();
}

void Settings::Tutorial() {
    TutorialGUI::open(TutorialGUI::kToOptions);
}

void Settings::OnClickOverlay() {
    playButtonSound();
    savedState().overlay = !savedState().overlay;
    SaveManager::Instance->UpdateState();
    showOverlay();
}

void Settings::OnDarkModeClick() {
    playButtonSound();
    SaveState& state = savedState();
    // darkMode is worked out from the old appearanceSetting, so it has to be set before that is
    // overwritten. Light (1) leads to dark (2); 2 or any other value leads to light.
    state.darkMode = state.appearanceSetting == kLightAppearance;
    state.appearanceSetting = state.darkMode ? kDarkAppearance : kLightAppearance;
    state.autoMode = false;
    SaveManager::Instance->UpdateState();

    Look::of(*settingsGUI).apply();
    showAppearance();
    CameraFollow::instance->changeBackground();
    MainMenuGUI::instance->DarkModeSetting();
}

void Settings::OnClickCredits() {
    playButtonSound();
    credits->setActive(!credits->isActive());
}

void Settings::OnClickHelpAndSupport() {
    playButtonSound();
    const platform::Services& services = engine().services();
    services.addressOpener.open("mailto:" + services.config.supportMailAddress);
}

void Settings::Home() {
    playButtonSound();
    settingsGUI->setActive(false);
}

void Settings::showControl() {
    // Any scheme but rotate steering takes the second picture, which keeps the index inside the
    // two sprites even while controllerIndex is 2.
    controlButtonimage->face.picture =
        controlSprite.at(controllerIndex == kRotateSteering ? kRotateSteering : kTouchHalves);
}

void Settings::showOverlay() {
    const bool on = savedState().overlay;
    overlayObj->setActive(on);
    overlayImg->color = on ? overlayImgColors.on : overlayImgColors.off;
    overlayStatusText->text = on ? Texts::onString : Texts::offString;
}

void Settings::showAppearance() {
    const SaveState& state = savedState();
    // Automatic mode goes before darkMode: while it is on, the third icon is shown whichever look
    // is in force.
    autoInfoText->setActive(state.autoMode);
    if (state.autoMode) {
        darkModeIcon->face.picture = darkModeIconSprite[automaticIcon];
        darkModeText->text = Texts::autoModeString;
    } else {
        darkModeIcon->face.picture = darkModeIconSprite[state.darkMode ? darkIcon : lightIcon];
        darkModeText->text = state.darkMode ? Texts::darkModeString : Texts::lightModeString;
    }
}

}  // namespace skyrend
