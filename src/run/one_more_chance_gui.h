#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "flow/look.h"
#include "flow/tall_screen.h"

namespace skyrend {

class Button;

/// The offer to continue a run after a death: for coins, for a video or for free.
class OneMoreChanceGUI : public Component {
public:
    static constexpr Slot kLevelFace{0}, kPanelFace{1}, kCoinOptionFace{2};
    static constexpr Slot kInfoColor{0, 3}, kLevelColor{1, 2};

    /// The first, second and third offer of a run.
    static constexpr std::array kPrices{50, 100, 200};

    std::array<Handle<Object>, kPrices.size()> panels;
    /// How far above the middle the panels stand: clear of the joystick in a run that it may steer, and
    /// clear of the counters that the Christmas run keeps over the offer.
    float panelY = 0, christmasPanelY = 0;
    std::array<Handle<Button>, kPrices.size()> declineButtons;  ///< one on each panel
    Handle<Object> noCoinsPopup;

    // Only the first offer has a video.
    Handle<Object> options;
    Handle<Object> videoOption, noVideosText;
    Handle<Object> afterVideo;

    Handle<Object> clockPlate, coinPlate;
    Handle<Label> scoreText, specialPointsText, currentLevel;
    Handle<Image> levelbg;
    /// Where the figures of the top bar go on a notched screen.
    std::vector<TallPlace> tallPlaces;

    void Activate() const { setActive(true); }
    void Deactivate() const { setActive(false); }

    void ShowFirstDeathPanel() const;
    void ShowSecondDeathPanel() const { showPanel(1); }
    void ShowThirdDeathPanel() const { showPanel(2); }

    void OnOneMoreChanceButtonClick(int cost) const;
    static void OnOneMoreChanceVideoButtonClick();
    void WatchVideoCompleted() const;
    void ContinuePlaying() const;
    void OnFreeReviveButtonClick() const;
    void OnGameOverButtonClick() const;
    /// Whether a decline button is on screen and ready to be tapped.
    bool mayDecline() const;
    void ClosePopupPanel() const;
    void OnCoinsShopButtonClick(const std::string& menu) const;
    void SetupIPhoneX() const;

private:
    void onCreate() override;
    void onShow() override;
    void onUpdate() override { showCoins(); }
    void onHide() override;

    void showCoins() const;
    void showPanel(std::size_t offer) const;
};

}  // namespace skyrend
