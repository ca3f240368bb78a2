/*
 * Sends a click to AdsCoordinator and asks isVideoReady again on every update, since a video can
 * arrive or be used up while the button is in view.
 */
#include "shop/coin_video.h"

#include "engine/ui/button.h"
#include "shop/ads_coordinator.h"

namespace skyrend {

void CoinVideo::onCreate() {
    button_ = object().get<Button>();
    button_->onClick = [] { AdsCoordinator::instance->ShowRewardedAdForCoins(); };
}

void CoinVideo::refresh() const {
    button_->interactable = AdsCoordinator::instance->isVideoReady();
    if (noVideoNote) noVideoNote->setActive(!button_->interactable);
}

}  // namespace skyrend
