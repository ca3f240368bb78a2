#pragma once

#include "engine/core/object.h"
#include "shop/upgrade_ladder.h"

namespace skyrend {

/// Sells flares, and the steps that make the shield, the booster and the guns last longer.
class BuyPowerUps : public Component {
public:
    static inline Handle<BuyPowerUps> instance;

    BuyPowerUps();

    int flareCost = 10;
    int flaresMaxLimit = 9;
    int flaresUnlocksAtLevel = 10;
    PriceRow flare;
    UpgradeLadder shield, booster, ammo;

    Handle<Object> popupPanel;         ///< not enough coins
    Handle<Object> shopItemContainer;  ///< the row of planes, which gives way to the pop-up

    /// Creates the keys that are missing.
    void PlayerPrefsChecker() const;
    /// Brings every price, lock and dot up to date.
    void SetPowerUpItems() const;

    void buyFlares() const;
    void buyShield() const { buyStep(shield); }
    void buyBooster() const { buyStep(booster); }
    void buyAmmo() const { buyStep(ammo); }
    void ClosePopupPanel() const { showPopup(false); }

private:
    void onCreate() override;
    void onStart() override { PlayerPrefsChecker(); }

    /// The player's own flares, whatever stock the flare plane carries.
    int flaresOwned() const;
    void refreshFlares() const;
    void buyStep(const UpgradeLadder& ladder) const;
    void showPopup(bool shown) const;
};

}  // namespace skyrend
