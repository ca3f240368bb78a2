#pragma once

#include <string>

#include "engine/audio_source.h"
#include "engine/core/object.h"
#include "flow/look.h"
#include "platform/http.h"

namespace skyrend {

class Button;
class ObjectiveList;
class UnlockAnnouncement;

/// The end of a career, survival, time-attack, tournament or event run: verdict, figures and reward.
class GameOverGUI : public Component {
public:
    // Places in the screen's look lists.
    static constexpr Slot kPlayFace{0}, kRetryFace{1}, kCoinButtonFace{4}, kTitleFace{5}, kHomeFace{6},
        kShopFace{7}, kBonusFace{8}, kShareFace{10}, kPopupFace{11};
    static constexpr Slot kLossColor{4, 11}, kWinColor{5, 12}, kRewardColor{7, 8}, kInertCaptionColor{9, 13},
        kLiveCaptionColor{10}, kPopupMessageColor{10, 6};

    static constexpr int kEventReward = 100;

    static inline Handle<GameOverGUI> instance;

    explicit GameOverGUI(const Engine& engine) : rewardAudio2Yrs_(engine, "pickup") {}

    // The verdict.
    Handle<Label> WinLooseText, eventWinLooseText;
    Handle<Object> winEmblem, celebration, crashEmblem, timeUpEmblem;
    Handle<Button> playButton, retryButton;
    Handle<ObjectiveList> objectives;
    Handle<UnlockAnnouncement> unlocks;

    // The figures.
    Handle<Object> scorePanel, timePanel, tournamentPanel;
    Handle<Label> scoreText, highScoreText, timeText, bestTimeText, tscoreText, diamondText;

    // The reward.
    Handle<Object> bonusBg, eventBonusBg;
    Handle<Label> bonusText, rewardText, eventRewardText, happyHoursBonusText, freeCoinsText;
    Handle<Button> GetCoinButton;
    Handle<Object> claimedMark;  ///< on that button, in place of its caption once the video has paid
    Handle<Object> popupPanel;
    Handle<Label> popupInfoText;

    // The score post.
    Handle<Label> tInfoText;
    Handle<Object> tloading;
    Handle<Button> resendButton;  ///< offered after a failure

    int cLevel = 0;
    int doubleRewardCoins = 0;  ///< what the video pays twice

    /// Decides between win and loss and lays the screen out for it. It may be called repeatedly.
    void CheckWin();
    void GetPlayerLevel();
    void Deactivate();
    /// The reward of the double-coins video: twice the bonus, and a pop-up that says so.
    void payDoubleReward(int bonusCoins);

    void OnPlayButtonClick();
    void OnRetryButtonClick();
    void OnBallShopClick();
    void OnMainMenuButtonClick();
    void OnLeaderboardButtonClick();
    void OnShareButtonClick(const std::string& menu);
    void OnGetCoinButtonClick();
    void OnClickPopupPanelOkButton();
    void TournamentSave();
    void EventSave();

private:
    void onCreate() override { instance = this; }
    void onShow() override;
    void onLateUpdate() override { refreshFigures(); }

    void showPanelsOfMode();
    void refreshFigures() const;
    void showCareerWin();
    void showEventWin();
    void showLoss();
    void showVerdict(const std::string& title, bool timeUp = false) const;
    void ShowMissionsWithColors() const;
    void hideBGImages() const;
    void leave();

    void RewardARandomGift();
    void HappyHoursBonusCoins();
    void offerDoubleCoins(bool live) const;

    Routine TournamentSaveCo();
    Routine EventSaveCo();
    Routine postScore(std::string script, platform::Form form, std::string logPrefix, std::string success);

    AudioSource rewardAudio2Yrs_;
    bool won_ = false;
    bool checkedEventResults_ = false;  ///< this showing's event win has been paid and posted
    std::string eventPostId_;           ///< the same in each sending of one win's points
};

}  // namespace skyrend
