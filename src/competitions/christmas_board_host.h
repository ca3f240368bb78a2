#pragma once

#include "engine/core/object.h"

namespace skyrend {

class Label;
class RewardNotice;
struct Claim;

/// A screen with a copy of the Christmas board: it claims the board's award and tells how that went.
class ChristmasBoardHost : public Component {
public:
    Handle<Object> popupPanel;  ///< tells why a claim failed
    Handle<Label> popupInfoText;
    Handle<RewardNotice> rewardPopup;

    virtual void OnClickClaimReward();
    void OnClickPopupPanelOkButton() const;

private:
    void onHide() override { popupPanel->setActive(false); }

    void showClaim(const Claim& claim) const;
};

}  // namespace skyrend
