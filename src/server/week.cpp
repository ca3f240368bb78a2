/*
 * Turns a UTC time into a week number with the seconds left in it, and words that remainder for
 * display.
 */
#include "server/week.h"

#include <fmt/core.h>

#include <chrono>

namespace skyrend::server {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::weeks;

Week Week::at(std::int64_t utcSeconds) {
    // The shift makes weeks start on Monday: second 0 falls in week 0 with 4 days left.
    constexpr days kMondayToEpoch{3};  // 1970 began on a Thursday
    const seconds elapsed = seconds{utcSeconds} + kMondayToEpoch;
    const weeks whole = floor<weeks>(elapsed);
    return {whole.count(), (whole + weeks{1} - elapsed).count()};
}

std::string Week::timeLeftText() const {
    // Rounded up, so one last second still shows as "0h 01m" and not as nothing left.
    const minutes left = std::chrono::ceil<minutes>(seconds{secondsLeft});
    const auto wholeHours = floor<hours>(left % days{1}).count();
    if (left >= days{1}) return fmt::format("{}d {:02}h", floor<days>(left).count(), wholeHours);
    return fmt::format("{}h {:02}m", wholeHours, (left % hours{1}).count());
}

}  // namespace skyrend::server
