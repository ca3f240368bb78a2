/*
 * Reads one power's price table, shows its next step in a shop row and sells it. Progress lives in
 * the preferences under the keys in Power: refresh and buy look up the next step there, and buy
 * writes the new state before it calls refresh. The tables come from load, which has to run first,
 * because createKeys takes a starting value from them and the others index into them.
 */
#include "shop/upgrade_ladder.h"

#include <algorithm>
#include <functional>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/plane.h"
#include "flow/score_handler.h"
#include "platform/log.h"
#include "run/mission_manager.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

UpgradeLadder::Steps readSteps(const DataNode& list) {
    constexpr int kLargest = 1'000'000;
    UpgradeLadder::Steps steps{};
    // Checked before the copy, which would write past the end of the fixed array on a longer list.
    if (list.size() != steps.size()) list.fail("expected five steps");
    std::ranges::transform(list.items(), steps.begin(),
                           [](const DataNode& step) { return step.integer(1, kLargest); });
    // Finds a step that is not below its successor, so equal neighbours fail too: 10, 15, 15 is
    // refused. stepsBought relies on the seconds being distinct.
    if (std::ranges::adjacent_find(steps, std::greater_equal{}) != steps.end())
        list.fail("the steps must rise");
    return steps;
}

platform::Preferences& storeOf(const PriceRow& row) {
    return row.button->engine().preferences();
}

}  // namespace

void UpgradeLadder::load(const DataNode& upgrades, std::string_view name) {
    seconds = readSteps(upgrades["seconds"]);
    cost = readSteps(upgrades[name]["cost"]);
    unlocksAtLevel = readSteps(upgrades[name]["level"]);
}

void UpgradeLadder::createKeys() const {
    platform::Preferences& store = storeOf(row);
    if (!store.has(power_.multiplierKey)) store.setInt(power_.multiplierKey, seconds.front());
    if (!store.has(power_.indexKey)) store.setInt(power_.indexKey, 0);
}

void UpgradeLadder::refresh() const {
    const int step = nextStep();
    const int bought = stepsBought();
    row.amount->text = counted(LocalizationManager::ShopShieldTimeTextString, seconds.at(step));
    for (int dot = 0; dot < kSteps; ++dot) filledDots.at(dot)->setActive(dot < bought);
    completeMark->setActive(bought == kSteps);

    if (isLocked()) {
        row.showLocked(unlocksAtLevel.at(step));
    } else {
        row.showOffer(*power_.upgradeText, cost.at(step));
    }
    if (bought == kSteps) row.showSoldOut();
}

void UpgradeLadder::buy() const {
    if (isLocked()) return;
    // Read before the index moves on, since the lines after that still need the step being paid
    // for.
    const int step = nextStep();
    platform::Preferences& store = storeOf(row);
    store.setInt(power_.secondsKey, seconds.at(step));
    store.setInt(power_.indexKey, std::min(step + 1, kSteps - 1));
    if (Plane::instance) (*Plane::instance).*power_.duration = static_cast<float>(seconds.at(step));
    std::invoke(power_.setBought, *MissionManager::instance, true);
    ScoreHandler::instance->removeSpecialPoints(cost.at(step));
    platform::log("SI " + std::to_string(step + 1));

    if (step + 1 == kSteps) row.button->setActive(false);
    refresh();
}

int UpgradeLadder::nextStep() const {
    return std::clamp(storeOf(row).getInt(power_.indexKey), 0, kSteps - 1);
}

// The index stands at 4 both before and after the fifth purchase, so the count comes from the
// seconds last bought: a match with the third entry gives 3. A value found in no entry, such as 0,
// counts as nothing bought.
int UpgradeLadder::stepsBought() const {
    const auto* const step = std::ranges::find(seconds, storeOf(row).getInt(power_.secondsKey));
    return step == seconds.end() ? 0 : static_cast<int>(step - seconds.begin()) + 1;
}

bool UpgradeLadder::isLocked() const {
    return MissionManager::instance->playerLevel < unlocksAtLevel.at(nextStep());
}

}  // namespace skyrend
