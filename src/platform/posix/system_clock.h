#pragma once

#include "platform/clock.h"

namespace skyrend::platform {

/// The machine's own date, time and time zone.
class SystemClock final : public Clock {
public:
    std::int64_t utcSeconds() const override;
    int utcOffset() const override;
};

}  // namespace skyrend::platform
