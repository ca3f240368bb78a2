#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/data/data_file.h"

namespace skyrend {

/// Which missile kinds may appear at a reading of the mode's clock, and how often.
class MissileLadder {
public:
    /// From `first` up to but without `limit`; empty when no missile is due.
    struct Kinds {
        int first = 0;
        int limit = 0;

        bool operator==(const Kinds&) const = default;
    };

    MissileLadder() = default;
    explicit MissileLadder(DataNode data);

    Kinds kindsAt(float clock, int kindCount) const;
    /// Nothing where the interval stays as it was.
    std::optional<float> intervalAt(float clock) const;

    static constexpr int kRungs = 6;

private:
    /// An interval that holds while the clock is below, or at most at, a limit.
    struct Pace {
        float limit;
        bool includesLimit;
        float seconds;
    };

    std::array<float, kRungs> activationTimes_{};  // each rung adds one kind
    float stopBasicTime_ = 0;
    int withheldKinds_ = 0;
    std::vector<Pace> paces_;
};

/// The difficulty of every mode, from data/ladders.json.
class MissileLadders {
public:
    MissileLadders() = default;
    explicit MissileLadders(DataNode data);

    const MissileLadder& career(int level) const;
    const MissileLadder& countingUp() const { return countingUp_; }
    const MissileLadder& countingDown() const { return countingDown_; }
    float batInterval(int christmasScore) const;

private:
    template <class T>
    struct Band {
        int from;
        T value;
    };

    std::vector<Band<MissileLadder>> career_;
    MissileLadder countingUp_;
    MissileLadder countingDown_;
    std::vector<Band<float>> batIntervals_;
};

}  // namespace skyrend
