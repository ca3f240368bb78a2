/*
 * Runs the shop's power-up sales, where flares are counted goods and the shield, booster and ammo
 * are ladders of steps. The constructor ties each ladder to its keys, texts and callbacks,
 * onCreate fills it from the "upgrades" data, and onStart creates the missing keys. A purchase
 * first tests the coins and shows the pop-up when they fall short. Flares are handled here in
 * full, while a step's purchase is left to its ladder.
 */
#include "shop/buy_power_ups.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/plane.h"
#include "flow/player_manager.h"
#include "flow/preference_keys.h"
#include "flow/score_handler.h"
#include "run/mission_manager.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

bool canPay(int cost) {
    return ScoreHandler::instance->specialPoints >= cost;
}

}  // namespace

BuyPowerUps::BuyPowerUps()
    : shield({keys::kShieldIndex, keys::kShieldSeconds, keys::kShieldMultiplier,
              &Texts::ShopShieldUpgradeTextString, &Plane::InvulnerabilityBonusTime,
              &MissionManager::SetShieldPlayerPrefs}),
      booster({keys::kBoosterIndex, keys::kBoosterSeconds, keys::kBoosterMultiplier,
               &Texts::ShopBoostUpgradeTextString, &Plane::SpeedIncreaseTimer,
               &MissionManager::SetBoosterPlayerPrefs}),
      ammo({keys::kAmmoIndex, keys::kGunSeconds, keys::kAmmoMultiplier, &Texts::ShopBoostUpgradeTextString,
            &Plane::FireDurationTimer, &MissionManager::SetAmmoPlayerPrefs}) {}

void BuyPowerUps::onCreate() {
    instance = this;
    const DataNode upgrades = engine().data("upgrades");
    shield.load(upgrades, "shield");
    booster.load(upgrades, "booster");
    ammo.load(upgrades, "ammo");
}

void BuyPowerUps::PlayerPrefsChecker() const {
    platform::Preferences& store = engine().preferences();
    // Writes only when the key is missing, so a multiplier that the player already has survives.
    if (!store.has(keys::kFlareMultiplier)) store.setInt(keys::kFlareMultiplier, 1);
    for (const UpgradeLadder* ladder : {&shield, &booster, &ammo}) ladder->createKeys();
}

void BuyPowerUps::SetPowerUpItems() const {
    refreshFlares();
    for (const UpgradeLadder* ladder : {&shield, &booster, &ammo}) ladder->refresh();
}

int BuyPowerUps::flaresOwned() const {
    return engine().preferences().getInt(keys::kFlareCount);
}

void BuyPowerUps::refreshFlares() const {
    flare.amount->text = fmt::format("{}/{}", flaresOwned(), flaresMaxLimit);
    // The count above is written first, so a locked row still shows how many flares are owned.
    if (MissionManager::instance->playerLevel < flaresUnlocksAtLevel)
        return flare.showLocked(flaresUnlocksAtLevel);
    flare.showOffer(Texts::ShopFlaresBuyTextString, flareCost);
    // Must come after showOffer, which enables the button whatever the stock.
    flare.button->interactable = flaresOwned() < flaresMaxLimit;
}

void BuyPowerUps::buyFlares() const {
    // A full stock opens the same pop-up as a lack of coins, and nothing is charged.
    if (!canPay(flareCost) || flaresOwned() >= flaresMaxLimit) return showPopup(true);
    platform::Preferences& store = engine().preferences();
    // Keeps the stored multiplier usable: with a limit of 9, a stored 0 sells 1 flare and a stored
    // 20 sells 9.
    const int bundle = std::clamp(store.getInt(keys::kFlareMultiplier), 1, flaresMaxLimit);
    // Owning 8 with a bundle of 3 gives 9, not 11. The price is flareCost whatever number is
    // added.
    store.setInt(keys::kFlareCount, std::min(flaresOwned() + bundle, flaresMaxLimit));
    PlayerManager::instance->SetupFlaresPlayerPrefs();
    MissionManager::instance->SetFlaresPlayerPrefs(true);
    ScoreHandler::instance->removeSpecialPoints(flareCost);
    refreshFlares();
}

void BuyPowerUps::buyStep(const UpgradeLadder& ladder) const {
    if (!canPay(ladder.nextCost())) return showPopup(true);
    ladder.buy();
}

// The pop-up and the row of planes swap places, so exactly one of them is switched on.
void BuyPowerUps::showPopup(bool shown) const {
    popupPanel->setActive(shown);
    shopItemContainer->setActive(!shown);
}

}  // namespace skyrend
