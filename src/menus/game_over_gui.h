#pragma once

#include <string>

#include "engine/audio_source.h"
#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class Button;
class ScorePost;
class UnlockAnnouncement;

/// The end of a career, survival, time-attack, tournament or event run: verdict, figures and reward.
class GameOverGUI : public Component {
public:
    // Places in the screen's look lists.
    static constexpr Slot kPlayFace{0}, kRetryFace{1}, kTickOpen{2}, kTickDone{3}, kCoinButtonFace{4},
        kTitleFace{5}, kHomeFace{6}, kShopFace{7}, kBonusFace{8}, kShareFace{10}, kPopupFace{11};
    static constexpr Slot kOverlayColor{0, 1}, kCardColor{2, 3}, kLossColor{4}, kWinColor{5},
        kRewardColor{7, 8}, kInertCaptionColor{9}, kLiveCaptionColor{10}, kPopupMessageColor{10, 6};

    static inline Handle<GameOverGUI> instance;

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
};

}  // namespace skyrend
