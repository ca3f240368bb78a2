#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shop/price_row.h"

namespace skyrend {

class DataNode;
class MissionManager;
class Plane;

/// The five steps that make one power last longer. All its state is in the store, so it needs no plane.
class UpgradeLadder {
public:
    static constexpr int kSteps = 5;
    using Steps = std::array<int, kSteps>;

    /// What tells one power's ladder from another's.
    struct Power {
        std::string_view indexKey, secondsKey, multiplierKey;
        const std::string* upgradeText;
        float Plane::*duration;
        void (MissionManager::*setBought)(bool);
    };

    explicit UpgradeLadder(const Power& power) : power_(power) {}

    Steps seconds{}, cost{}, unlocksAtLevel{};
    PriceRow row;
    std::array<Handle<Object>, kSteps> filledDots;
    Handle<Object> completeMark;

    void load(const DataNode& upgrades, std::string_view name);
    void createKeys() const;
    void refresh() const;

    int nextCost() const { return cost.at(nextStep()); }
    /// Pays for the next step, if the career has come far enough. The caller has counted the coins.
    void buy() const;

private:
    /// It stays at the last step once that is bought.
    int nextStep() const;
    int stepsBought() const;
    bool isLocked() const;

    Power power_;
};

}  // namespace skyrend
