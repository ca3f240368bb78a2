/*
 * Runs the daily offer from times kept in the save record, so it carries on across restarts. Each
 * frame works out the seconds left, of the happy hours if they run and otherwise of the day's
 * window, updates the button and panel, and then ends or renews whichever is over. A completed
 * video starts the happy hours and uses up the day's try; only a new window gives the try back.
 */
#include "shop/special_offer.h"

#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "flow/sounds_manager.h"
#include "shop/ads_coordinator.h"
#include "shop/offer_tools.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using offers::kDaySeconds;

constexpr double kHappySeconds = 30 * 60;

}  // namespace

void SpecialOffer::onStart() {
    SaveState& state = savedState();
    // Zero means that the time was never set, so a fresh record starts its clocks here and an
    // existing one keeps them.
    if (state.hhTryTime == 0) {
        state.isHH = false;
        state.hhTryTime = offers::now(engine());
    }
    if (state.hhTotalValidTime <= 0) state.hhTotalValidTime = kDaySeconds;
    if (state.hhGameStartTime == 0) state.hhGameStartTime = offers::now(engine());
}

void SpecialOffer::onUpdate() {
    SaveState& state = savedState();
    happyHoursGO->setActive(state.isHH || (isWindowOpen() && !state.isHHTriedOnce));

    // Ten minutes after the video, 1800 - 600 leaves 1200 seconds.
    hhSLeft = state.isHH ? kHappySeconds - offers::secondsSince(engine(), state.hhTryTime)
                         : state.hhTotalValidTime - offers::secondsSince(engine(), state.hhGameStartTime);
    if (happyHoursGO->parent()->isShown()) {
        offers::showTimeLeft(isWindowOpen() ? hhSLeft : 0, *hhTimerText, *validText);
        hhCaption->text =
            state.isHH ? LocalizationManager::happyHoursString : LocalizationManager::getHHString;
        endsInText->text =
            state.isHH ? LocalizationManager::ValidFor : LocalizationManager::offerEndsInString;
    }
    startHHButton->setActive(state.isHH);
    watchVideoBtn->setActive(!state.isHH);

    if (!state.isHH) {
        rollWindow();
    } else if (hhSLeft <= 0) {
        // `isHHTriedOnce` stays set, so the button remains hidden until `rollWindow` opens the
        // next window.
        state.isHH = false;
        happyHoursBanner->setActive(false);  // its video would pay nothing more today
    }
}

bool SpecialOffer::isWindowOpen() const {
    return hhSLeft > 0 && hhSLeft < kDaySeconds;
}

// A day a frame: forward when the window is over, back when the clock was set back.
void SpecialOffer::rollWindow() const {
    if (isWindowOpen()) return;
    SaveState& state = savedState();
    // The start time never moves; the total grows instead. After 2.5 days away with a total of one
    // day, -1.5 days are left, then -0.5, then 0.5, and the window is open again.
    state.hhTotalValidTime += hhSLeft <= 0 ? kDaySeconds : -kDaySeconds;
    state.isHHTriedOnce = false;
}

void SpecialOffer::OnClickHappyHoursBanner(bool isOn) const {
    playButtonSound();
    happyHoursBanner->setActive(isOn);
}

void SpecialOffer::OnClickWatchAd() {
    offers::watchVideoFor(RewardAdOption::happyHours);
}

void SpecialOffer::OnAdCompleted() const {
    SaveState& state = savedState();
    // A second video finished in the same window must not restart the half hour.
    if (state.isHHTriedOnce) return;
    state.isHH = state.isHHTriedOnce = true;
    state.hhTryTime = offers::now(engine());
    SaveManager::Instance->UpdateState();
}

}  // namespace skyrend
