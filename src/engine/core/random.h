#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace skyrend {

/// A stream of random numbers that one seed reproduces on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `min` up to but without `limit`; `min` when that leaves nothing.
    int integer(int min, int limit);
    float number(float min, float max);
    bool chance(float probability) { return number(0, 1) < probability; }
    Vec2 direction() { return heading(number(0, 360)); }

    /// One item of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[integer(0, static_cast<int>(list.size()))];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace skyrend
