/*
 * Opens the festival panel shortly after the start if the clock's date is a festival day and the
 * offered plane is not already in use.
 */
#include "shop/diwali_trail.h"

#include "engine/engine.h"
#include "platform/clock.h"
#include "shop/ads_coordinator.h"
#include "shop/shop_gui.h"
#include "shop/shop_handler.h"

namespace skyrend {

DiwaliTrail::DiwaliTrail()
    : PlaneOffer(RewardAdOption::seasonalPanelTrial, ShopGUI::OnClickPlayDiwaliTrial) {}

void DiwaliTrail::onStart() {
    constexpr float kDelay = 0.1F;
    callAfter(kDelay, [this] { openOnFestivalDays(); });
}

void DiwaliTrail::openOnFestivalDays() const {
    const std::string today = engine().services().clock.dateText();
    // Dates are compared as text, which orders them rightly only in the year-month-day form with
    // leading zeros. 2018-11-09 is inside, while 2018-11-01 is outside although it follows the
    // eve.
    const bool festival = today == kEve || (today >= kFirstDay && today <= kLastDay);
    if (festival && ShopHandler::instance->shopItemToUse != trialShopItem) OnClickTrialPlane();
}

}  // namespace skyrend
