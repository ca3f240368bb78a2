/*
 * Runs the jet's offer on a clock kept in the save. One second after the start the window opens,
 * and from then on each update shows the time left and closes the window once it has run out. A
 * completed ad sets isUSJetTrial, which the next update turns into the use button.
 */
#include "shop/us_jet_free_trial.h"

#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/save_manager.h"
#include "shop/ads_coordinator.h"
#include "shop/offer_tools.h"
#include "shop/shop_gui.h"
#include "shop/shop_handler.h"
#include "shop/special_power.h"

namespace skyrend {

USJetFreeTrial::USJetFreeTrial() : PlaneOffer(RewardAdOption::usJetTrial, ShopGUI::OnClickPlayUSJetTrial) {}

void USJetFreeTrial::onStart() {
    constexpr float kDelay = 1;
    callAfter(kDelay, [this] { openWindow(); });
}

void USJetFreeTrial::openWindow() {
    SaveState& state = savedState();
    // The start is stamped once, while it is still 0, so a later launch goes on with the same day.
    if (state.gameStartTimeUSJet == 0 && !state.USJetTrialOver)
        state.gameStartTimeUSJet = offers::now(engine());
    init_ = true;
}

void USJetFreeTrial::onUpdate() {
    // Before openWindow has run, the start time may still be 0 and the offer would seem long
    // expired.
    if (!init_) return;
    const SaveState& state = savedState();
    trialPlaneGo->setActive(!state.USJetTrialOver);
    showUseButton(state.isUSJetTrial);
    if (state.USJetTrialOver) return;

    const double left = offers::kDaySeconds - offers::secondsSince(engine(), state.gameStartTimeUSJet);
    offers::showTimeLeft(left, *MenuTimerText, *panelTimerText);
    // A trial that runs out during play closes on the first update after it.
    if (left < 0 && !isPlaying()) closeWindow();
}

void USJetFreeTrial::closeWindow() const {
    savedState().isUSJetTrial = false;
    savedState().USJetTrialOver = true;
    trialPanel->setActive(false);
    // Only the jet goes back: a plane of the player's own choice stays theirs.
    if (ShopHandler::instance->shopItemToUse == trialShopItem) {
        ShopHandler::instance->SetShopItemToUse(defaultItem);
        takePowerOf(*defaultItem);
    }
    SaveManager::Instance->UpdateState();
}

void USJetFreeTrial::OnAdCompleted() {
    savedState().isUSJetTrial = true;
    SaveManager::Instance->UpdateState();
}

}  // namespace skyrend
