#pragma once

#include <string>

#include "competitions/christmas_board_host.h"

namespace skyrend {

class Button;
class Label;

/// The results of a Christmas run: posts the score, counts down, and shows the board.
class ChristmasGameOverGUI : public ChristmasBoardHost {
public:
    static inline Handle<ChristmasGameOverGUI> instance;

    Handle<Label> scoreText, splCoinsText;
    Handle<Button> GetCoinButton;
    Handle<Label> freeCoinsText;
    Handle<Object> doubledMark;  ///< on the button, once the offer has gone from it
    Handle<Object> doubleScorePopup;
    Handle<Label> scoreInfo;

    int finalScore = 0;

    /// What the rewarded video pays: doubles the score, and says so in the pop-up.
    void doubleScore();

    void OnClickDoubleScore() const;
    void OnClickDoublePopupOk();
    /// Posts the score, in place of any post or count-down under way.
    void TournamentSave();

    void OnPlayButtonClick() const;
    void OnRetryButtonClick() const { OnPlayButtonClick(); }
    void OnBallShopClick() const;
    void OnMainMenuButtonClick() const;
    static void OnLeaderboardButtonClick();
    void OnShareButtonClick(const std::string& menu) const;
    void Deactivate() const { setActive(false); }

private:
    void onCreate() override;
    void onShow() override;
    /// An award claimed here is counted in at once, as on every other coin label.
    void onLateUpdate() override;

    Routine TournamentSaveCo();
    static Routine countDownToBoard();
    void leave() const;

    RoutineId post_{};
};

}  // namespace skyrend
