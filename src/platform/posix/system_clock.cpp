/*
 * Reads the system time afresh on each call, so the offset follows a change to or from daylight
 * saving.
 */
#include "platform/posix/system_clock.h"

#include <ctime>

namespace skyrend::platform {

std::int64_t SystemClock::utcSeconds() const {
    return std::time(nullptr);
}

int SystemClock::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace skyrend::platform
