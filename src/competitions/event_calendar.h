#pragma once

#include <cstddef>
#include <optional>

namespace skyrend {

class Random;
struct SaveState;

namespace platform {
class Clock;
}

/// The rules of the daily events, over the save record: ten challenges for each period of 24 hours, each
/// drawn from the career's goals when the one before it is done.
class EventCalendar {
public:
    static constexpr int kPeriodSeconds = 24 * 60 * 60;

    EventCalendar(SaveState& state, const platform::Clock& clock, Random& random)
        : state_(state), clock_(clock), random_(random) {}

    /// The draw needs every kind of goal in each of its runs of levels. Gives where one without begins.
    static std::optional<std::size_t> firstLevelOfBareTier();

    /// Starts the first period, or a new one with an empty ladder when the last has run out.
    /// Returns whether the ladder was emptied.
    bool keepTime();
    int secondsLeft() const;

    /// Sees to it that the first open slot, if there is one, holds a challenge that can be flown.
    void drawCurrentChallenge();

private:
    void clearLadder();

    SaveState& state_;
    const platform::Clock& clock_;
    Random& random_;
};

}  // namespace skyrend
