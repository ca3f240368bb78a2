/*
 * Shows the tutorial one page at a time and remembers in menuType where closing should lead. A
 * tutorial button goes through open, which shows the screen, returns to the first page and stores
 * the destination. Every page change passes through showPage, which sets the picture and texts and
 * then the buttons that fit the page.
 */
#include "run/tutorial_gui.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/gui_manager.h"
#include "flow/preference_keys.h"
#include "flow/sounds_manager.h"
#include "run/in_game_gui.h"
#include "run/pause_gui.h"
#include "text/localization_manager.h"
#include "text/settings.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

}  // namespace

void TutorialGUI::open(int closesTo) {
    playButtonSound();
    GUIManager::instance->ShowTutorialGUI();
    instance->ResetTutorial();
    instance->menuType = closesTo;
}

void TutorialGUI::Activate() {
    engine().preferences().setInt(keys::kTutorialShown, 1);
    engine().time().scale = 0;
    setActive(true);
}

void TutorialGUI::Deactivate() const {
    setActive(false);
    InGameGUI::resumeRun();
    // The options panel is set either way: it appears only for kToOptions with no run being
    // played, and is hidden otherwise.
    Settings::instance->settingsGUI->setActive(menuType == kToOptions && !isPlaying());
}

void TutorialGUI::OnCloseButtonClick() const {
    playButtonSound();
    // This way out skips Deactivate, so neither the run nor the options panel is touched.
    if (menuType == kOnlyHide) {
        setActive(false);
        return;
    }
    // kToRun passes by this line and only needs Deactivate, which resumes the run.
    if (menuType == kToMainMenu || menuType == kToOptions) GUIManager::instance->ShowMainMenuGUI();
    Deactivate();
}

void TutorialGUI::onHomeButtonClick() const {
    // The pause screen's handler already plays the sound, clears the run and shows the main menu,
    // so only hiding is left to do here.
    PauseGUI::instance->onHomeButtonClick();
    Deactivate();
}

void TutorialGUI::SwitchTutorialPagesForward() {
    if (!isOnLastPage()) showPage(Tutindex + 1);
}

void TutorialGUI::SwitchTutorialPagesBackward() {
    if (Tutindex > 0) showPage(Tutindex - 1);
}

// The page count comes from tutorialPages alone, yet the dark pictures and all four text tables
// are read with at, which throws past the end. Each of them therefore needs an entry for every
// page. Pages count from 0, so page 8 of nine reads "9 / 9".
void TutorialGUI::showPage(std::size_t page) {
    Tutindex = page;
    TutorialPages->face.picture =
        (Look::of(object()).isDark() ? tutorialPages_darkMode : tutorialPages).at(page);
    headerText->text = Texts::headerStringData.at(page);
    // The first heading leaves a gap for the picture of the control.
    headerText->setActive(page != 0);
    controlHeading->setActive(page == 0);
    Info1Text->text = Texts::info1StringData.at(page);
    Info2Text->text = Texts::info2StringData.at(page);
    FlareInfoText->text = Texts::flareInfoStringData.at(page);
    PageNoText->text = fmt::format("{} / {}", page + 1, tutorialPages.size());
    showButtons();
}

void TutorialGUI::showButtons() const {
    const bool last = isOnLastPage();
    Backward->setActive(Tutindex > 0);
    Forward->setActive(!last);
    Skip_Play_Button->setActive(!last);
    ContinueBtn->setActive(last);
}

}  // namespace skyrend
