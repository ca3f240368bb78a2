#pragma once

#include <array>
#include <string>

#include "competitions/board_reply.h"
#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class BoardClient;
class BoardPanel;
class RewardNotice;

/// What the tournament and the events screen share: the coins, two tabs, a board with its award, and
/// the ways out.
class CompetitionScreen : public Component {
public:
    // Places in the screen's look lists.
    static constexpr Slot kSelectedTabFace{0}, kOtherTabFace{1, 5}, kAwardFace{2, 1}, kShopFace{3, 2},
        kHomeFace{4, 3}, kPlayFace{5, 4}, kPopupFace{6};

    Handle<Object> page;  ///< the top bar, the tabs and their cards
    Handle<Label> playerCoinsText;
    std::array<Handle<Image>, 2> typeImgs;
    Handle<BoardClient> client;
    Handle<BoardPanel> board;
    Handle<RewardNotice> rewardPopup;
    Handle<Object> popupPanel;
    Handle<Image> popupPanelImg;
    Handle<Label> popupPanelTitleText, popupPanelBodyText;

    void OnClickHome();
    void OnClickShop();
    void OnCoinsPlusButtonClick();
    void OnClickClaimReward();
    void ClosePopupPanel() { popupPanel->setActive(false); }

protected:
    /// `menuName` is how the coin screen finds its way back here.
    explicit CompetitionScreen(std::string menuName) : menuName_(std::move(menuName)) {}

    void onCreate() override;
    void onShow() override;
    void onHide() override;
    void onLateUpdate() override { showCoins(); }

    virtual void SetDetails(const BoardReply& reply) = 0;

    void selectTab(std::size_t tab);
    std::size_t selectedTab() const { return tab_; }
    void showPopup(const std::string& title, const std::string& body, const std::string& picture) const;

private:
    void SetupIPhoneX() const;
    void showCoins() const;
    void finishClaim(const Claim& claim) const;

    std::string menuName_;
    std::size_t tab_ = 0;
};

}  // namespace skyrend
