#pragma once

#include <array>

#include "engine/core/object.h"

namespace skyrend {

/// Sells flares, and the steps that make the shield, the booster and the guns last longer.
class BuyPowerUps : public Component {
public:
    static constexpr int kSteps = 5;
    using Steps = std::array<int, kSteps>;

    static inline Handle<BuyPowerUps> instance;

    int flareCost = 10;
    int flaresMaxLimit = 9;
    int flaresUnlocksAtLevel = 10;
    Steps shieldUpgradesUnlocksAtLevel{}, boosterUpgradeUnlocksAtLevel{}, ammoUpgradeUnlocksAtLevel{};

    Handle<Object> popupPanel;  ///< not enough coins

    /// Creates the keys that are missing.
    void PlayerPrefsChecker();
    /// Brings every price, lock and dot up to date.
    void SetPowerUpItems();
    void ClosePopupPanel();

private:
    void onCreate() override;
};

}  // namespace skyrend
