#pragma once

#include <string>

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class StatPanel;

/// The hangar screen: the centred plane's name and stats, the coins and the level, and the ways out.
class ShopGUI : public Component {
public:
    static constexpr Slot kHomeFace{0}, kOpenTabFace{1}, kArrowFace{2}, kClosedTabFace{3}, kUpgradeFace{4},
        kFlaresFace{5}, kPlayFace{7}, kPopupFace{9, 10}, kLevelFace{13, 9};
    static constexpr Slot kOpenTabColor{0, 1}, kClosedTabColor{0, 3}, kPriceColor{6, 7}, kStatColor{0, 9};

    static inline Handle<ShopGUI> instance;

    Handle<Label> selectedItemText, UnlocksAtLevel, specialPointsText, currentLevel;
    Handle<StatPanel> stats;
    Handle<Object> topBar, levelbg, HomeButton, buyCoins, coinImage;
    Handle<Object> popupPanel;  ///< not enough coins

    static void onPlayButtonClick();
    static void OnBackButtonClick();
    /// `menu` names the screen that the coin screen returns to.
    void OnCoinsShopButtonClick(const std::string& menu) const;
    void OnCoinsShopButtonClickPopup(const std::string& menu) const;
    static void OnClickPlayUSJetTrial();
    static void OnClickPlayDiwaliTrial();

private:
    void onCreate() override;
    void onShow() override;
    void onLateUpdate() override { refreshFigures(); }

    void SetupIPhoneX() const;
    void refreshFigures() const;
};

}  // namespace skyrend
