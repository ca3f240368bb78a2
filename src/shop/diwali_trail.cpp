#include "shop/diwali_trail.h"

#include "engine/engine.h"
#include "flow/sounds_manager.h"
#include "platform/clock.h"
#include "shop/offer_tools.h"
#include "shop/shop_gui.h"
#include "shop/shop_handler.h"

namespace skyrend {

void DiwaliTrail::onStart() {
    constexpr float kDelay = 0.1F;
    callAfter(kDelay, [this] { openOnFestivalDays(); });
}

void DiwaliTrail::openOnFestivalDays() const {
    const std::string today = engine().services().clock.dateText();
    const bool festival = today == kEve || (today >= kFirstDay && today <= kLastDay);
    if (festival && ShopHandler::instance->shopItemToUse != trialShopItem) OnClickTrialPlane();
}

void DiwaliTrail::OnClickTrialPlane() const {
    playButtonSound();
    trialPanel->setActive(true);
}

void DiwaliTrail::OnClickCancle() const {
    playButtonSound();
    trialPanel->setActive(false);
}

void DiwaliTrail::OnClickWatchAd() {
    offers::watchVideoFor(RewardAdOption::seasonalPanelTrial);
}

void DiwaliTrail::OnAdCompleted() const {
    videoOffer->setActive(false);
    useButton->setActive(true);
}

// The menu goes first, since a locked mode brings it back.
void DiwaliTrail::OnClickUsePlane() const {
    trialPanel->setActive(false);
    menuUI->setActive(false);
    ShopGUI::OnClickPlayDiwaliTrial();
}

}  // namespace skyrend
