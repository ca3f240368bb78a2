/*
 * Sends the claim for the board's award to the shared leaderboard data and shows the outcome as a
 * reward notice or an error pop-up.
 */
#include "competitions/christmas_board_host.h"

#include "competitions/reward_notice.h"
#include "competitions/xmas_leaderboard_data.h"
#include "engine/ui/label.h"
#include "flow/sounds_manager.h"

namespace skyrend {

void ChristmasBoardHost::OnClickClaimReward() {
    playButtonSound();
    // The answer may come once this screen has gone, so the handle and isLive() are both tested
    // before a widget is touched.
    XmasLeaderboardData::instance->ClaimReward([self = Handle<ChristmasBoardHost>(this)](const Claim& claim) {
        if (self && self->isLive()) self->showClaim(claim);
    });
}

void ChristmasBoardHost::showClaim(const Claim& claim) const {
    if (claim.paid) {
        if (!claim.message.empty()) rewardPopup->show(claim.message);
        return;
    }
    popupInfoText->text = claim.message;
    popupPanel->setActive(true);
}

void ChristmasBoardHost::OnClickPopupPanelOkButton() const {
    playButtonSound();
    popupPanel->setActive(false);
}

}  // namespace skyrend
