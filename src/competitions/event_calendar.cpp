/*
 * Keeps a timed ladder of challenges in the save record and draws the next one when it is needed.
 * keepTime starts or renews the period and empties the ladder; drawCurrentChallenge fills the
 * first open slot unless it already holds a challenge that can be flown. A draw takes the tier of
 * the stored challenge number, throws a target for each kind from that tier's levels, and keeps
 * one of them. firstLevelOfBareTier tells whether the goal tables can serve such draws.
 */
#include "competitions/event_calendar.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/core/random.h"
#include "flow/save_state.h"
#include "platform/clock.h"
#include "run/mission_manager.h"
#include "run/objective.h"

namespace skyrend {
namespace {

/// By kind, the targets drawn in this period.
constexpr std::array<std::vector<std::string> SaveState::*, kObjectiveKinds> kUsedTargets{
    &SaveState::lastSurvivalMission, &SaveState::lastPowerupMission, &SaveState::lastFlaresMission,
    &SaveState::lastEvadesMission, &SaveState::lastCoinsMission};

/// The ladder gets steeper: its challenges come from early, then middle, then late levels.
struct Tier {
    int lastChallenge;
    std::size_t firstLevel, lastLevel;
};
// Levels 21 and 41 belong to no tier. The last challenges must rise, since tierOf finds its tier
// by binary search.
constexpr std::array kTiers{Tier{3, 1, 20}, Tier{6, 22, 40}, Tier{SaveState::kEventCount, 42, SIZE_MAX}};

std::span<const int> goalsIn(const Tier& tier, std::size_t kind) {
    // Levels count from 1 and the table from 0: with 30 goals, the middle tier takes the first 30
    // and drops 21, which leaves levels 22 to 30.
    const std::span<const int> goals = MissionManager::instance->goalTable(kind);
    if (goals.size() < tier.firstLevel) return {};
    return goals.first(std::min(tier.lastLevel, goals.size())).subspan(tier.firstLevel - 1);
}

const Tier& tierOf(int challengeNumber) {
    // Challenge 3 is still in the first tier, 4 in the second and 7 in the third. A number above
    // kEventCount finds no tier and must not get here.
    return *std::ranges::lower_bound(kTiers, challengeNumber, {}, &Tier::lastChallenge);
}

/// Levels without a goal of the kind are passed over; on the way, a repeat gets one more throw.
int drawTarget(std::span<const int> goals, const std::vector<std::string>& used, Random& random) {
    // The span needs at least one goal other than 0, or the loop never ends.
    int target = random.pick(goals);
    while (target == 0) {
        target = random.pick(goals);
        // The extra throw is taken as it falls: a used target may stand, and a 0 sends the loop
        // round again.
        if (std::ranges::count(used, std::to_string(target)) > 0) target = random.pick(goals);
    }
    return target;
}

/// A candidate target for each kind.
std::array<int, kObjectiveKinds> RandomlySelectNewChallenges(const SaveState& state, Random& random) {
    std::array<int, kObjectiveKinds> targets{};
    for (std::size_t kind = 0; kind < kObjectiveKinds; ++kind) {
        const auto goals = goalsIn(tierOf(state.checkEventNumber), kind);
        targets[kind] = drawTarget(goals, state.*kUsedTargets[kind], random);
    }
    return targets;
}

bool canBeFlown(const std::optional<Objective>& challenge) {
    return challenge &&
           challenge->goal <= std::ranges::max(MissionManager::instance->goalTable(indexOf(challenge->kind)));
}

}  // namespace

std::optional<std::size_t> EventCalendar::firstLevelOfBareTier() {
    for (const Tier& tier : kTiers) {
        for (std::size_t kind = 0; kind < kObjectiveKinds; ++kind) {
            const auto isGoal = [](int goal) { return goal != 0; };
            if (std::ranges::none_of(goalsIn(tier, kind), isGoal)) return tier.firstLevel;
        }
    }
    return std::nullopt;
}

bool EventCalendar::keepTime() {
    if (state_.eventsRewardTime == 0) state_.eventsRewardTime = clock_.ticks();
    if (secondsLeft() > 0) return false;
    clearLadder();
    state_.eventsRewardTime = clock_.ticks();
    return true;
}

// The difference is unsigned, so a clock set back before the start of the period ends it.
int EventCalendar::secondsLeft() const {
    const std::uint64_t elapsed =
        (clock_.ticks() - state_.eventsRewardTime) / platform::Clock::kTicksPerSecond;
    return elapsed < kPeriodSeconds ? kPeriodSeconds - static_cast<int>(elapsed) : 0;
}

void EventCalendar::drawCurrentChallenge() {
    const std::optional<std::size_t> slot = currentChallenge();
    if (!slot) {
        state_.checkEventNumber = 1;
        return;
    }
    if (*slot == 0) state_.eventExist = true;
    // tierOf needs a number from 1 to kEventCount, so one outside that range is set from the slot,
    // which is then drawn anew whatever it holds.
    if (state_.checkEventNumber < 1 || std::cmp_greater(state_.checkEventNumber, SaveState::kEventCount)) {
        state_.checkEventNumber = static_cast<int>(*slot) + 1;
    } else if (canBeFlown(challengeObjective(*slot))) {
        return;
    }

    const auto targets = RandomlySelectNewChallenges(state_, random_);
    const int kind = random_.integer(0, kObjectiveKinds);
    state_.eventIndex[*slot] = kind;
    state_.allEvents[*slot] = std::to_string(targets[kind]);
    (state_.*kUsedTargets[kind]).push_back(state_.allEvents[*slot]);
}

void EventCalendar::clearLadder() {
    state_.checkEventNumber = 1;
    state_.allEvents = {};
    state_.eventCompleted = {};
    state_.eventIndex.fill(SaveState::kNoEvent);
    for (const auto used : kUsedTargets) (state_.*used).clear();
}

}  // namespace skyrend
