/*
 * Routes a press of the back key to whatever is on screen, and stops or restarts game time as the
 * application loses or gains focus. A press is offered to the top layer, then to a popup about a
 * lost match, then to the screens in a fixed order, where the first open one takes it. A run and
 * the main menu have chains of their own. The order of the tests is therefore the priority when
 * several screens are open together.
 */
#include "flow/back_home_manager.h"

#include "competitions/christmas_in_game_gui.h"
#include "competitions/christmas_pre_game_gui.h"
#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/top_layer.h"
#include "menus/game_over_gui.h"
#include "menus/main_menu_gui.h"
#include "menus/pre_game_gui.h"
#include "online/abandon_match.h"
#include "online/multi_game_over.h"
#include "online/multi_pregame.h"
#include "online/multi_profile.h"
#include "platform/log.h"
#include "run/in_game_gui.h"
#include "run/one_more_chance_gui.h"
#include "run/pause_gui.h"
#include "run/tutorial_gui.h"
#include "shop/buy_power_ups.h"
#include "shop/coins_gui.h"
#include "shop/diwali_trail.h"
#include "shop/shop_gui.h"
#include "shop/special_offer.h"
#include "shop/us_jet_free_trial.h"
#include "text/settings.h"

namespace skyrend {
namespace {

// An empty handle counts as a closed screen, so callers may dereference the handle once this
// returns true.
template <std::derived_from<Component> Screen>
bool isOpen(const Handle<Screen>& screen) {
    return screen && screen->isLive();
}

void pauseRun() {
    isChristmas() ? ChristmasInGameGUI::OnPauseButtonClick() : InGameGUI::OnPauseButtonClick();
}

void goBackInHangar(const ShopGUI& hangar) {
    platform::log("in shop");
    hangar.popupPanel->isShown() ? BuyPowerUps::instance->ClosePopupPanel() : ShopGUI::OnBackButtonClick();
}

/// False when none of the main menu's offers was open.
bool closeOfferPanel() {
    // Only the first open offer is closed, so two open at once take two presses.
    if (DiwaliTrail::instance->trialPanel->isShown()) {
        DiwaliTrail::instance->OnClickCancle();
    } else if (USJetFreeTrial::instance->trialPanel->isShown()) {
        USJetFreeTrial::instance->OnClickCancle();
    } else if (SpecialOffer::instance->happyHoursBanner->isShown()) {
        SpecialOffer::instance->OnClickHappyHoursBanner(false);
    } else {
        return false;
    }
    return true;
}

/// False when no word of an abandoned match was standing.
bool closeLostMatchPopup() {
    const MultiProfile& profile = *MultiProfile::instance;
    // Either popup is enough, and one handler answers for both.
    if (!profile.lostPopup->isShown() && !profile.lostPopup2->isShown()) return false;
    profile.OnClickLostPopupOk();
    return true;
}

void goBackInLobby(MatchLobby& lobby) {
    const bool popupShown = lobby.connPopup->isShown() || lobby.coinsPopup->isShown();
    popupShown ? lobby.OnPopupClose() : lobby.OnHomeButtonClick();
}

// The key stands for the decline button, and so waits as that does, and goes with it after a video.
void goBackOnOffer(OneMoreChanceGUI& offer) {
    platform::log("in omc");
    // The popup is closed whether or not the offer may be declined yet. Without it, a press that
    // comes too early does nothing, but is still used up.
    if (offer.noCoinsPopup->isShown()) return offer.ClosePopupPanel();
    if (offer.mayDecline()) offer.OnGameOverButtonClick();
}

}  // namespace

void BackHomeManager::onUpdate() {
    if (!engine().touches().backKeyPressed) return;
    platform::log("Escape was pressed");
    // A layer that closes uses up the press, so the screen beneath it does not react as well.
    if (!TopLayer::instance->closeTopmost()) goBack();
}

void BackHomeManager::goBack() const {
    const GUIManager& gui = *GUIManager::instance;
    if (closeLostMatchPopup()) return;
    // During a run the tutorial is left to `goBackInRun`, which the screens tested in between
    // precede.
    if (!isPlaying() && isOpen(gui.tutorialGUI)) return gui.tutorialGUI->OnCloseButtonClick();
    if (isOpen(gui.coinshopGUI)) return gui.coinshopGUI->onHomeButtonClick();
    if (isOpen(gui.preGameGUI)) return gui.preGameGUI->OnHomeButtonClick();
    if (isOpen(gui.shopGUI)) return goBackInHangar(*gui.shopGUI);
    if (isOpen(gui.preGameGUIO)) return gui.preGameGUIO->OnHomeButtonClick();
    if (isOpen(gui.christmasPreGameGUI)) return gui.christmasPreGameGUI->OnHomeButtonClick();
    if (isOpen(gui.multiPregame)) return goBackInLobby(*gui.multiPregame);
    if (gui.isRunOnScreen()) return goBackInRun();
    if (isOpen(gui.oneMoreChanceGUI)) return goBackOnOffer(*gui.oneMoreChanceGUI);
    if (isOpen(gui.gameOverGUI)) return gui.gameOverGUI->OnMainMenuButtonClick();
    if (isOpen(gui.multiGameOver)) return gui.multiGameOver->OnClickPlay();
    if (isOpen(gui.mainMenuGUI)) goBackOnMainMenu();
}

void BackHomeManager::goBackInRun() const {
    const GUIManager& gui = *GUIManager::instance;
    InGameGUI& career = *gui.inGameGUIC;
    if (career.levelUpOrContinueGo->isShown()) {
        // A challenge that is won cannot be flown on.
        if (currentMode() == GameMode::events) return;
        career.OnClickContinue();
    }

    if (isOpen(gui.tutorialGUI)) return gui.tutorialGUI->OnCloseButtonClick();
    if (isOpen(gui.pauseGUI)) return gui.pauseGUI->OnCloseButtonClick();
    if (career.noCoinsPopupPanel->isShown()) return career.OnClickClosePopup();
    if (career.extraFlaresPanel->isShown()) return career.OnClickContinue();
    // Reached when nothing covers the run. The next press then finds the pause screen open and
    // closes it, so the key switches between the two.
    pauseRun();
}

void BackHomeManager::goBackOnMainMenu() const {
    Settings& options = *Settings::instance;
    MainMenuGUI& menu = *MainMenuGUI::instance;
    // Credits come before settings: with both shown, the first press hides the credits and the
    // second leaves the settings.
    if (options.credits->isShown()) return options.credits->setActive(false);
    if (options.settingsGUI->isShown()) return options.Home();
    if (closeOfferPanel()) return;
    if (menu.storePopup->isShown()) return menu.CloseStorePopup();
    if (menu.popupPanel->isShown()) return menu.ClosePopupPanel();
    if (menu.newUpdatePopup->isShown()) return menu.OnClickBannerCloseBtn();
    // The game quits only when no panel tested above is open.
    engine().quit();
}

// The match test comes before `hasFocus` is read, so a change either way abandons a match in play
// and leaves the time scale alone.
void BackHomeManager::onFocusChange(bool hasFocus) {
    // A match cannot wait: its opponents fly on.
    if (isPlaying() && isMatchInPlay()) return abandonMatch();

    if (hasFocus) {
        // During a run the scale is not restored here, so coming back does not by itself set the
        // run going again.
        if (!isPlaying()) engine().time().scale = 1;
        return;
    }
    engine().time().scale = 0;
    const GUIManager& gui = *GUIManager::instance;
    // Time has stopped by now in every case; these tests only decide whether the pause is opened
    // too, which a pause, tutorial or level-up panel already showing makes needless.
    if (!gui.isRunOnScreen() || isOpen(gui.pauseGUI) || isOpen(gui.tutorialGUI)) return;
    if (!gui.inGameGUIC->levelUpOrContinueGo->isShown()) pauseRun();
}

}  // namespace skyrend
