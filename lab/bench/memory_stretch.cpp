/*
 * Gathers resident and live memory in two lists that grow together, and compares two stretches by
 * subtracting their medians.
 */
#include "lab/bench/memory_stretch.h"

#include "lab/statistics.h"

namespace skyrend::lab {

void MemoryStretch::offer(double seconds, const MemoryReading& reading) {
    if (seconds < from_ || seconds > to_) return;
    resident_.push_back(reading.resident);
    live_.push_back(reading.live);
}

MemoryReading MemoryStretch::median() const {
    constexpr int kMedian = 50;
    return {percentile(resident_, kMedian), percentile(live_, kMedian)};
}

MemoryReading growth(const MemoryStretch& earlier, const MemoryStretch& later) {
    const MemoryReading before = earlier.median();
    const MemoryReading after = later.median();
    // Memory that shrank comes out negative: medians of 40 and then 38 MiB give -2.
    return {after.resident - before.resident, after.live - before.live};
}

}  // namespace skyrend::lab
