/*
 * Derives local ticks and dates from the two values a platform supplies, UTC seconds and the
 * offset.
 */
#include "platform/clock.h"

#include <fmt/core.h>

#include <chrono>

namespace skyrend::platform {
namespace {

constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

std::chrono::year_month_day localDate(const Clock& clock) {
    // Adding the offset first makes the day change at local midnight: 23:30 UTC with an offset of
    // 3600 already counts as the next day.
    const std::chrono::sys_seconds now{std::chrono::seconds{clock.utcSeconds() + clock.utcOffset()}};
    return std::chrono::floor<std::chrono::days>(now);
}

}  // namespace

std::uint64_t Clock::ticks() const {
    return static_cast<std::uint64_t>(utcSeconds() + utcOffset() + kSecondsBefore1970) * kTicksPerSecond;
}

int Clock::month() const {
    return static_cast<int>(unsigned{localDate(*this).month()});
}

std::string Clock::dateText() const {
    const auto date = localDate(*this);
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}  // namespace skyrend::platform
