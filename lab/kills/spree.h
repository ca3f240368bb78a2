#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/sqlite/preference_file.h"

namespace skyrend {
class Engine;
}

namespace skyrend::lab {

/// Flies a few runs and spends coins in and between them, saving to the folder. One seed is always the same
/// game, frame for frame; `runFrame` has to run each of them.
void playSpree(std::uint64_t seed, const std::filesystem::path& dataFolder,
               std::function<void(Engine&, float seconds)> runFrame);

/// Whether coins were spent between two states of a spree's store.
bool isPaidFor(const platform::PreferenceValues& before, const platform::PreferenceValues& after);
/// Whether coins went without their goods, or an upgrade came without its price.
bool isHalfPurchase(const platform::PreferenceValues& before, const platform::PreferenceValues& after);

}  // namespace skyrend::lab
