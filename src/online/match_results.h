#pragma once

#include <string>
#include <vector>

#include "flow/look.h"
#include "online/competitor.h"
#include "platform/http.h"

namespace skyrend {

class MatchLobby;
class MatchScorer;

/// What the two result screens of matches share: the verdict, the payout, the rows, the upload, the ways on.
class MatchResults : public Component {
public:
    static constexpr Slot kBetFace{0}, kStartFace{1}, kHomeFace{2}, kShopFace{3};
    static constexpr Slot kLostColor{0}, kWonColor{6, 1}, kTextColor{2, 3};

    std::vector<Color> titleTextColors;
    Handle<Label> playerCoinsText, titleText, betText, betAmtText;
    Handle<Object> topBar, wonArt, lostArt;
    CompetitorViews rows;  ///< by slot

    void OnClickHome();
    void OnClickShop();
    void OnClickPlay();
    void OnCoinsPlusButtonClick();

protected:
    /// How a finished match is paid and posted.
    struct Rules {
        int winningPlaces;
        const char* script;
        std::size_t opponentsNamed;  ///< the upload tells the result against this many
        const char* logPrefix;
    };

    explicit MatchResults(Rules rules) : rules_(rules) {}

    void onShow() override;
    int playerRank() const;

    virtual const MatchLobby& lobby() const = 0;
    virtual MatchScorer& scorer() const = 0;
    /// The whole return on a winning bet, which the lobby has already taken.
    virtual int payoutFor(int bet) const = 0;
    /// Adds the win to the record and gives the new total.
    virtual int countWin() const = 0;

private:
    void SetupIPhoneX() const;
    void settleBet() const;
    void showVerdict(bool won, int amount) const;
    platform::Form uploadForm() const;
    Routine MatchSave();

    Rules rules_;
};

}  // namespace skyrend
