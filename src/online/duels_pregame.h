#pragma once

#include <array>

#include "online/match_lobby.h"

namespace skyrend {

/// The lobby of a duel, flown in the player's own plane or, for a higher stake, in one drawn at random.
class DuelsPregame : public MatchLobby {
public:
    enum PlaneType : std::size_t { kOwn, kRandom, kRandomSpecial, kPlaneTypes };

    static inline Handle<DuelsPregame> instance;

    DuelsPregame() : MatchLobby({.script = "gamerequest-duels.php", .opponents = 1, .menuName = "duels"}) {}

    PlaneType planeTypeDuels = kOwn;
    Handle<ShopItem> defaultItem;  ///< the player's own plane
    Handle<ShopItem> useItem;      ///< the one flown in the duel
    std::vector<Handle<ShopItem>> ntrailShopItems, viptrailShopItems;

    Handle<Object> checkPlayerGo;
    Handle<PlaneIcon> ownPlaneIcon;
    /// The picture of each choice, and the veil over those not chosen.
    std::array<Handle<Object>, kPlaneTypes> selectorImgs, selectedImgs;

    void OnClickOriginal() { choose(kOwn); }
    void OnClickNormal() { choose(kRandom); }
    void OnClickVIP() { choose(kRandomSpecial); }

    /// After a duel, however it ended: the own plane is flown again and a loan's power is gone.
    void returnLoanedPlane() const;

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onShow() override;
    platform::Form beginSearch() override;
    void endSearch() override { endLoan(); }
    Routine presentOpponents() override;
    MatchScorer& scorer() const override;

    void choose(PlaneType type);
    void loanPlane();
    void endLoan() const;
};

}  // namespace skyrend
