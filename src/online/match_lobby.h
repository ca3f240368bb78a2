#pragma once

#include <string>

#include "flow/look.h"
#include "online/competitor.h"
#include "platform/http.h"

namespace skyrend {

class Button;
class MatchScorer;
class ShopItem;

/// What the two lobbies share: the bet, the search for recorded games and the count-down into the match.
class MatchLobby : public Component {
public:
    static constexpr Slot kTitleFace{0}, kStartFace{1}, kShopFace{2}, kHomeFace{3}, kBetFace{4}, kStepFace{5},
        kCancelFace{6}, kPopupFace{7};
    static constexpr Slot kInfoColor{0, 1}, kPanelTextColor{0, 4}, kUnaffordableColor{3};
    static constexpr int kLargestBet = 100'000;

    int currentBetValue = 0;
    int minCoins = 100;
    MatchRecords matchRequestDetailsArray;

    Handle<Object> page;  ///< the top bar and the card under it
    Handle<Label> playerIdText, playerCoinsText, betText;
    Handle<Button> incrementButton, decrementButton;
    Handle<Object> connPopup, coinsPopup;
    Handle<Label> connPopupTitleText, connPopupInfoText, coinsPopupInfoText;

    Handle<Object> matchMakingGo, checkPlayerLoadingGo, onMatchGo, backBtn;
    Handle<Label> checkPlayerText, matchStartsInText, matchFoundText, betValueText;
    CompetitorViews competitors;

    void OnPlayButtonClick();
    void OnClickIncrementBet();
    void OnClickDecrementBet();
    void OnClickCancleRequest();
    void OnHomeButtonClick();
    void OnShopButtonClick();
    void OnCoinsPlusButtonClick();
    void OnPopupClose();

protected:
    /// What sets one kind of match apart.
    struct Rules {
        const char* script;
        std::size_t opponents;
        const char* menuName;  ///< by which the coin screen finds its way back
    };

    explicit MatchLobby(Rules rules) : rules_(rules) {}

    void onShow() override;
    /// Starts the bet again from a new smallest one.
    void resetBet(int smallest);
    void showMessage(const std::string& title, const std::string& info) const;
    platform::Form requestForm() const;

    /// Readies the panel, and whatever the search needs, and gives the form to post.
    virtual platform::Form beginSearch() = 0;
    /// The search has ended without a match.
    virtual void endSearch() {}
    virtual Routine presentOpponents() = 0;
    virtual MatchScorer& scorer() const = 0;

private:
    void onUpdate() override { showCoinsAndBet(); }
    void SetupIPhoneX() const;
    void showCoinsAndBet() const;
    void hidePopups() const;

    void CheckConnection();
    void MatchRequest();
    Routine CancleMatchRequest();
    Routine WaitForRequest(WebRequest request);
    Routine DisableMatchGo(std::string reason);
    Routine MatchStartTimer();

    Rules rules_;
    RoutineId cancleRequestCo{};
    bool betTaken_ = false;
};

}  // namespace skyrend
