#pragma once

#include <array>
#include <string>
#include <vector>

#include "competitions/christmas_board_host.h"
#include "competitions/christmas_plane.h"
#include "engine/ui/face.h"

namespace skyrend {

class Image;
class Label;

/// Where every Christmas run begins: the choice of plane, the tips and the way to the board.
class ChristmasPreGameGUI : public ChristmasBoardHost {
public:
    /// The button of one plane.
    struct Tile {
        Handle<Image> face;
        Handle<Label> caption;
        Handle<Object> tick;
    };

    static constexpr int coinPlaneCost = 5000;

    static inline Handle<ChristmasPreGameGUI> instance;

    std::vector<ChristmasPlane> planes;
    /// Kept here because it has to outlast the plane: a continue and the results both need it.
    int christmasPlaneID = ChristmasPlane::vipPlanelId;

    std::array<Tile, ChristmasPlane::kCount> tiles;  ///< by plane id
    Face selectedBtnSprite, nonSelectedBtnSprite;
    Handle<Object> coinsGO;  ///< the price, in place of the coins plane's caption until it is bought

    Handle<Object> titlePanel, coinPanel, choicePanel;
    Handle<Label> splCoins, tipText;
    Handle<Object> leaderboardPanel;
    Handle<Object> noCoinsPopup;

    const ChristmasPlane& chosenPlane() const { return planes.at(christmasPlaneID); }

    /// Chooses a plane. The coins plane is bought first; if it is too dear, the normal one is chosen.
    void ChangeBtnSprites(int planeId);
    void OnPlayButtonClick() const;
    void OnHomeButtonClick() const;
    void OnClickLeaderboard(bool isOn) const;
    void OnClickClaimReward() override;
    void OnClickOK() const;
    void OnClickBuyCoins(const std::string& menu) const;
    void SetupIPhoneX() const;

private:
    void onCreate() override;
    void onShow() override;
    /// Videos, the coin screen and awards all pay while this screen stays up.
    void onUpdate() override { showCoins(); }

    void showCoins() const;
    void showTips() const;
    void showTiles() const;
};

}  // namespace skyrend
