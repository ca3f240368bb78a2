#pragma once

#include <string>

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class Button;

/// The first screen and the hub between runs.
class MainMenuGUI : public Component {
public:
    static constexpr Slot kStartFace{0}, kShopFace{1}, kRateFace{2}, kTutorialFace{4}, kLeaderboardFace{6},
        kLevelFace{7}, kArrowFace{8}, kSettingsFace{10}, kPopupFace{12};
    static constexpr Slot kLevelColor{0, 1}, kPopupBodyColor{2, 3};

    /// Sent with every form as "appversion".
    static constexpr const char* version = "v1.0.2";

    static inline Handle<MainMenuGUI> instance;

    Handle<Label> highscoreText, gamesPlayedText, specialPointsText, currentLevel;
    Handle<Image> levelbg, Logo, coinImage;
    Handle<Object> topBar, buyButton;
    Handle<Button> audioBtn, ShareBtn;
    Handle<Image> audioIcon;

    Handle<Object> popupPanel;
    Handle<Label> popupPanelTitleText, popupPanelBodyText, okayText;
    Handle<Object> newUpdatePopup;
    Handle<Object> storePopup;  ///< tells of a damaged save, or one that cannot be written
    Handle<Label> storePopupTitleText, storePopupBodyText;

    Handle<Label> dailyBonusVipCoinsText;
    Handle<Image> dailyBonusBG;
    Color dailyBonusRestingColor, dailyBonusShownColor;

    /// Empty places for the shop's buttons: the happy-hours banner and the seasonal offers.
    Handle<Object> happyHoursHolder, jetOfferHolder;

    void OnPlayButtonClick();
    void OnShopButtonClick();
    /// `menu` names the screen that the coin screen returns to.
    void OnCoinsShopButtonClick(const std::string& menu);
    void OnSettingsButtonClick();
    void OnLeaderboardButtonClick();
    void OnRateButtonClick();
    void OnShareButtonClick(const std::string& menu);
    /// `num` is the tutorial's `menuType`.
    void OnTutorialButtonClick(int num);

    /// Tells which level opens the selected mode, survival or time attack.
    void showLockedModePopup();
    void ClosePopupPanel();
    /// Applies the current look, and switches the Christmas variant off.
    void DarkModeSetting();

    void CloseStorePopup();
    void ShowVipBonusCoins();
    void OnClickBannerCloseBtn();
    void PlayerSave();
    void SetupIPhoneX();

private:
    void onCreate() override;
    void onShow() override { refreshFigures(); }
    void onStart() override;
    void onUpdate() override {
        refreshFigures();
        tellOfTheStore();
    }
    void onHide() override { fadeDailyBonus(1); }

    void returnBorrowedPlane() const;
    void restoreFlareButtons() const;
    void refreshFigures() const;
    /// From 0, in full view, to 1, gone.
    void fadeDailyBonus(float progress) const;
    /// Once in a game each: that the progress was damaged and where it was kept, and that it cannot be saved.
    void tellOfTheStore();

    Routine VipBonusCoinsCo();
    Routine ShowXmasPopup();
    Routine PlayerSaveCo();

    std::string originalGamesPlayedText;
    bool toldOfDamage_ = false, toldOfSaving_ = false;
};

}  // namespace skyrend
