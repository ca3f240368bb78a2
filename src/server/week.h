#pragma once

#include <cstdint>
#include <string>

namespace skyrend::server {

/// The period of a board. Weeks begin on Monday at 00:00 UTC and follow from the time alone.
struct Week {
    std::int64_t number = 0;
    std::int64_t secondsLeft = 0;

    static Week at(std::int64_t utcSeconds);

    /// "6d 23h", or "5h 07m" on the last day.
    std::string timeLeftText() const;
};

}  // namespace skyrend::server
