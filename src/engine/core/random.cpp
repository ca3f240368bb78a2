#include "engine/core/random.h"

namespace skyrend {

int Random::integer(int min, int limit) {
    if (limit <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % count));
}

float Random::number(float min, float max) {
    constexpr std::uint64_t kLargest = (1U << 24U) - 1;  // as fine as a float can hold
    return min + (max - min) * (static_cast<float>(next() & kLargest) / kLargest);
}

// SplitMix64. The standard library's distributions differ from one implementation to the next.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

}  // namespace skyrend
