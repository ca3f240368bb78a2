#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "platform/advertising.h"

namespace skyrend {

class Button;
class Label;

/// What the offers' video pays: the values of `SaveState::rewardAdId`.
enum class RewardAdOption { none = 0, usJetTrial = 2, seasonalPanelTrial = 3, happyHours = 4 };

/// Keeps one rewarded video loaded, shows it for whichever placement asks, and pays that placement's reward.
class AdsCoordinator : public Component {
public:
    static inline Handle<AdsCoordinator> instance;

    Handle<Object> errGO;
    Handle<Label> errText;

    bool isVideoReady() const { return rewardedAd_ && rewardedAd_->canShow(); }
    void RequestRewardedVideo() { LoadRewardedAd(); }

    void ShowRewardedAdOnExtraLife();
    /// Pays twice the bonus on the results screen, or doubles the score of a Christmas run.
    void GameOver(Handle<Button> coinButton, Handle<Label> freeCoinsText, int bonusCoins);
    /// Pays the offer that `SaveState::rewardAdId` names.
    void ShowRewardVideo();
    void ShowRewardedAdForCoins();

    /// Opens the error pop-up, which lies over every screen, with this message.
    void showError(const std::string& message);
    void OnClickClose();

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    void LoadRewardedAd();
    void takeLoadedAd(std::unique_ptr<platform::RewardedAd> ad);

    std::unique_ptr<platform::RewardedAd> rewardedAd_;
};

}  // namespace skyrend
