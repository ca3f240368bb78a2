/*
 * Plays a spree once undisturbed and records, frame by frame, its length and any change to the
 * committed store. The kill test then picks its moments from these lists and compares what is left
 * on disk with storeAfter.
 */
#include "lab/kills/rehearsal.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/engine.h"
#include "lab/kills/spree.h"
#include "platform/sqlite/sqlite_preferences.h"
#include "support/scratch_folder.h"

namespace skyrend::lab {

Rehearsal::Rehearsal(std::uint64_t seed) : seed(seed) {
    const ScratchFolder folder;
    playSpree(seed, folder.path(), [this](Engine& engine, float seconds) {
        const auto& store = dynamic_cast<platform::SqlitePreferences&>(engine.preferences()).committed();
        const int frame = static_cast<int>(frameLengths.size());
        if (frame == 0) stores_[0] = store;

        const auto start = std::chrono::steady_clock::now();
        engine.frame(seconds, false);
        frameLengths.push_back(std::chrono::steady_clock::now() - start);

        // Looked up before the new entry is added, so it is still the store as this frame found
        // it.
        const platform::PreferenceValues& before = storeAfter(frame);
        if (store == before) return;
        if (isHalfPurchase(before, store)) {
            throw std::runtime_error(fmt::format("seed {}, frame {}: half a purchase", this->seed, frame));
        }
        // Frames are appended in rising order, which the binary searches in runKills rely on.
        savingFrames.push_back(frame);
        if (isPaidFor(before, store)) purchaseFrames.push_back(frame);
        stores_[frame + 1] = store;
    });
    if (purchaseFrames.empty()) throw std::runtime_error(fmt::format("seed {} bought nothing", seed));
}

const platform::PreferenceValues& Rehearsal::storeAfter(int framesDone) const {
    // With entries at 0, 8 and 20, storeAfter(12) finds 20 and steps back to 8. The entry at 0
    // guarantees a predecessor.
    return std::prev(stores_.upper_bound(framesDone))->second;
}

}  // namespace skyrend::lab
