#include "lab/bench/memory_stretch.h"

#include <gtest/gtest.h>

namespace skyrend::lab {
namespace {

constexpr double kMinute = 60;

// The heap holds a little more each minute, and now and then a few MiB that it gives back soon after.
MemoryReading heldAt(double seconds) {
    const double trend = 100 + 0.01 * seconds / kMinute;
    const bool lump = seconds == 15 * kMinute || seconds == 59 * kMinute + 30;
    return {trend + (lump ? 3 : 0), trend / 2};
}

TEST(MemoryStretch, GrowthIsOfTheTrendAndNotOfAReadingThatFellOnALump) {
    MemoryStretch settled{13 * kMinute, 17 * kMinute};
    MemoryStretch late{58 * kMinute, 62 * kMinute};
    for (double seconds = 0; seconds <= 65 * kMinute; seconds += 5) {
        settled.offer(seconds, heldAt(seconds));
        late.offer(seconds, heldAt(seconds));
    }
    EXPECT_EQ(settled.readings(), 49U);
    EXPECT_FALSE(late.isOver(62 * kMinute));
    EXPECT_TRUE(late.isOver(62 * kMinute + 1));

    const MemoryReading grown = growth(settled, late);
    EXPECT_NEAR(grown.resident, 0.45, 1e-9);
    EXPECT_NEAR(grown.live, 0.225, 1e-9);
}

}  // namespace
}  // namespace skyrend::lab
