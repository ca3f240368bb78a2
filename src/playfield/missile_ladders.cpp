/*
 * Turns the difficulty tables into checked ladders and answers which missile kinds may appear at a
 * clock reading and at what interval. The constructors do all the reading and reject bands or
 * activation times out of rising order, because the lookups depend on that order. A career ladder
 * is picked by its level band and a bat interval by its score band, both through bandOf.
 */
#include "playfield/missile_ladders.h"

#include <algorithm>
#include <limits>

namespace skyrend {
namespace {

constexpr float kShortestInterval = 0.1F;
constexpr float kLongestInterval = 60;

float intervalOf(DataNode row) {
    return row["seconds"].number(kShortestInterval, kLongestInterval);
}

/// The last band that begins at or below the value; the first also takes whatever lies below it.
template <class Bands>
const auto& bandOf(const Bands& bands, int value) {
    // With bands from 1, 5 and 10, a value of 7 finds the band at 10 and steps back to the one at
    // 5, while 0 finds the first band and stays there. An empty list would leave nothing to
    // return, which is why readBands refuses one.
    const auto above = std::ranges::upper_bound(bands, value, {}, [](const auto& band) { return band.from; });
    return (above == bands.begin() ? above : above - 1)->value;
}

template <class Bands, class Read>
void readBands(Bands& bands, DataNode rows, Read read) {
    for (const DataNode row : rows.items()) {
        const int from = row["from"].integer();
        if (!bands.empty() && from <= bands.back().from) row.fail("expected bands in rising order");
        bands.push_back({from, read(row)});
    }
    if (bands.empty()) rows.fail("expected at least one band");
}

}  // namespace

MissileLadder::MissileLadder(DataNode data) : stopBasicTime_(data["stopBasic"].number()) {
    const DataNode times = data["activation"];
    if (times.size() != kRungs) times.fail("expected six times");
    for (std::size_t rung = 0; rung < kRungs; ++rung) activationTimes_[rung] = times[rung].number();
    if (!std::ranges::is_sorted(activationTimes_)) times.fail("expected times in rising order");
    if (data.has("withheldKinds")) withheldKinds_ = data["withheldKinds"].integer(0, kRungs - 2);

    for (const DataNode row : data["intervals"].items()) {
        // A row without a bound holds for good, as its limit is infinite. "below" leaves the limit
        // itself out, and "upTo" takes it in.
        Pace pace{std::numeric_limits<float>::infinity(), !row.has("below"), intervalOf(row)};
        if (row.has("below")) pace.limit = row["below"].number();
        if (row.has("upTo")) pace.limit = row["upTo"].number();
        paces_.push_back(pace);
    }
}

MissileLadder::Kinds MissileLadder::kindsAt(float clock, int kindCount) const {
    // Counts the rungs whose time has not yet passed. With times 0, 10, 20, 30, 40 and 50 and six
    // kinds, a clock of 25 has three rungs ahead, so the limit is 3. Withheld kinds keep the limit
    // down even after the last rung.
    const auto rungsAhead =
        std::ranges::count_if(activationTimes_, [clock](float at) { return clock <= at; });
    if (rungsAhead == kRungs) return {};
    return {clock > stopBasicTime_ ? 1 : 0,
            kindCount - std::max(static_cast<int>(rungsAhead), withheldKinds_)};
}

std::optional<float> MissileLadder::intervalAt(float clock) const {
    // The first row in file order that reaches the clock wins, so rows need rising limits. A clock
    // exactly on a "below" limit gets no interval from this row or the next.
    const auto pace = std::ranges::find_if(paces_, [clock](const Pace& row) { return clock <= row.limit; });
    if (pace == paces_.end() || (clock == pace->limit && !pace->includesLimit)) return std::nullopt;
    return pace->seconds;
}

MissileLadders::MissileLadders(DataNode data)
    : countingUp_(data["countingUp"]), countingDown_(data["countingDown"]) {
    readBands(career_, data["career"], [](DataNode row) { return MissileLadder{row}; });
    readBands(batIntervals_, data["bats"], intervalOf);
}

const MissileLadder& MissileLadders::career(int level) const {
    return bandOf(career_, level);
}

float MissileLadders::batInterval(int christmasScore) const {
    return bandOf(batIntervals_, christmasScore);
}

}  // namespace skyrend
