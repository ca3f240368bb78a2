#pragma once

#include <cstdint>
#include <string>

namespace skyrend::platform {

/// The calendar and the time of day.
class Clock {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    virtual ~Clock() = default;

    /// Seconds since the start of 1970, UTC.
    virtual std::int64_t utcSeconds() const = 0;
    /// Seconds by which local time is ahead of UTC.
    virtual int utcOffset() const = 0;

    /// Local time in 100 ns ticks since the start of the year 1: the form in which saves hold times.
    std::uint64_t ticks() const;
    /// The local month, 1 to 12.
    int month() const;
    /// The local date as YYYY-MM-DD.
    std::string dateText() const;
};

}  // namespace skyrend::platform
