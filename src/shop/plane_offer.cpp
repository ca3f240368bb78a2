#include "shop/plane_offer.h"

#include "flow/sounds_manager.h"
#include "shop/offer_tools.h"

namespace skyrend {

void PlaneOffer::openPanel() const {
    playButtonSound();
    trialPanel->setActive(true);
}

void PlaneOffer::OnClickCancle() const {
    playButtonSound();
    trialPanel->setActive(false);
}

void PlaneOffer::OnClickWatchAd() const {
    offers::watchVideoFor(reward_);
}

void PlaneOffer::showUseButton(bool watched) const {
    videoOffer->setActive(!watched);
    useButton->setActive(watched);
}

// The menu goes first, since a locked mode brings it back.
void PlaneOffer::OnClickUsePlane() const {
    trialPanel->setActive(false);
    menuUI->setActive(false);
    takeOff_();
}

}  // namespace skyrend
