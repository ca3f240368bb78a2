#include "shop/us_jet_free_trial.h"

#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/save_manager.h"
#include "flow/sounds_manager.h"
#include "shop/offer_tools.h"
#include "shop/shop_gui.h"
#include "shop/shop_handler.h"

namespace skyrend {

void USJetFreeTrial::onStart() {
    constexpr float kDelay = 1;
    callAfter(kDelay, [this] { openWindow(); });
}

void USJetFreeTrial::openWindow() {
    SaveState& state = savedState();
    if (state.gameStartTimeUSJet == 0 && !state.USJetTrialOver)
        state.gameStartTimeUSJet = offers::now(engine());
    init_ = true;
}

void USJetFreeTrial::onUpdate() {
    if (!init_) return;
    const SaveState& state = savedState();
    trialPlaneGo->setActive(!state.USJetTrialOver);
    useButton->setActive(state.isUSJetTrial);
    videoOffer->setActive(!state.isUSJetTrial);
    if (state.USJetTrialOver) return;

    const double left = offers::kDaySeconds - offers::secondsSince(engine(), state.gameStartTimeUSJet);
    offers::showTimeLeft(left, *MenuTimerText, *panelTimerText);
    if (left < 0 && !isPlaying()) closeWindow();
}

void USJetFreeTrial::closeWindow() const {
    savedState().isUSJetTrial = false;
    savedState().USJetTrialOver = true;
    trialPanel->setActive(false);
    ShopHandler::instance->SetShopItemToUse(defaultItem);
    SaveManager::Instance->UpdateState();
}

void USJetFreeTrial::OnClickUSJetTrialPlane() const {
    playButtonSound();
    trialPanel->setActive(true);
}

void USJetFreeTrial::OnClickCancle() const {
    playButtonSound();
    trialPanel->setActive(false);
}

void USJetFreeTrial::OnClickWatchAd() {
    offers::watchVideoFor(RewardAdOption::usJetTrial);
}

void USJetFreeTrial::OnAdCompleted() {
    savedState().isUSJetTrial = true;
    SaveManager::Instance->UpdateState();
}

// The menu goes first, since a locked mode brings it back.
void USJetFreeTrial::OnClickUsePlane() const {
    trialPanel->setActive(false);
    menuUI->setActive(false);
    ShopGUI::OnClickPlayUSJetTrial();
}

}  // namespace skyrend
