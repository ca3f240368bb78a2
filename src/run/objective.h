#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace skyrend {

/// In the order of the goal tables and of every list on screen. The save record stores these numbers.
enum class ObjectiveKind { survivalTime, powerUpsCollection, flaresHit, evades, coinCollection };

inline constexpr std::size_t kObjectiveKinds = 5;

constexpr std::size_t indexOf(ObjectiveKind kind) {
    return static_cast<std::size_t>(kind);
}

/// One thing to achieve in a run, and how far the run has come.
struct Objective {
    ObjectiveKind kind = ObjectiveKind::survivalTime;
    int goal = 0;
    int progress = 0;
    bool done = false;
};

using Objectives = std::vector<Objective>;

/// The goals of a career level, with no progress; none for a level that the tables do not hold.
Objectives levelObjectives(int level);

/// The first of the day's challenges that is still open.
std::optional<std::size_t> currentChallenge();
/// One of the day's challenges, with no progress; nothing if its stored kind or target is unusable.
std::optional<Objective> challengeObjective(std::size_t challenge);

/// A career level short of free play, or events, is in play.
bool runHasObjectives();
/// What the mode in play asks for, with the counters and the done flags of the run.
Objectives runObjectives();

int countDone(const Objectives& objectives);

}  // namespace skyrend
