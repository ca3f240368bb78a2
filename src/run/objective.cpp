/*
 * Works out what the run in play asks of the player and how far it has come. Career goals come
 * from MissionManager's tables, and an event's single goal from the first open challenge in the
 * save record. runObjectives then adds the counters from MissionManager and the done flags that
 * InGameGUI keeps. Wherever there is nothing to ask, the result is an empty list and not an error.
 */
#include "run/objective.h"

#include <algorithm>
#include <charconv>

#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/save_manager.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"

namespace skyrend {
namespace {

Objectives goalsInPlay() {
    if (!runHasObjectives()) return {};
    if (currentMode() == GameMode::career) return levelObjectives(MissionManager::instance->playerLevel);
    const auto challenge = currentChallenge();
    const auto objective = challenge ? challengeObjective(*challenge) : std::nullopt;
    // No open challenge and a challenge with unusable data both end as an empty list.
    return objective ? Objectives{*objective} : Objectives{};
}

}  // namespace

Objectives levelObjectives(int level) {
    const auto goals = MissionManager::instance->goalsOf(level);
    Objectives objectives;
    for (std::size_t kind = 0; kind < kObjectiveKinds; ++kind) {
        // A goal of 0 means the kind is not asked for, so the list can be shorter than five and a
        // position in it is not a kind.
        if (goals[kind] != 0) objectives.push_back({static_cast<ObjectiveKind>(kind), goals[kind]});
    }
    return objectives;
}

std::optional<std::size_t> currentChallenge() {
    const auto& completed = savedState().eventCompleted;
    const auto* const open = std::ranges::find(completed, false);
    if (open == completed.end()) return std::nullopt;
    return open - completed.begin();
}

std::optional<Objective> challengeObjective(std::size_t challenge) {
    const int kind = savedState().eventIndex.at(challenge);
    // The kind comes from the save record as a plain number, so it is checked before the cast;
    // outside 0 to 4 it would index past the counters.
    if (kind < 0 || kind >= static_cast<int>(kObjectiveKinds)) return std::nullopt;

    const std::string& target = savedState().allEvents.at(challenge);
    const char* const end = target.data() + target.size();
    int goal = 0;
    // The whole text must be a number above 0. "12" gives 12; "12a" stops before the end and is
    // refused; a number too large for int leaves goal at 0 and is refused too.
    if (std::from_chars(target.data(), end, goal).ptr != end || goal <= 0) return std::nullopt;
    return Objective{static_cast<ObjectiveKind>(kind), goal};
}

bool runHasObjectives() {
    const auto mode = modeInPlay();
    return mode == GameMode::events || (mode == GameMode::career && !MissionManager::instance->freePlay);
}

Objectives runObjectives() {
    Objectives objectives = goalsInPlay();
    const auto counters = MissionManager::instance->counters();
    for (Objective& objective : objectives) {
        objective.progress = counters[indexOf(objective.kind)];
        // The flag is taken as InGameGUI recorded it, not worked out again from the counter.
        objective.done = GUIManager::instance->inGameGUIC->ObjCompleted[indexOf(objective.kind)];
    }
    return objectives;
}

int countDone(const Objectives& objectives) {
    return static_cast<int>(std::ranges::count(objectives, true, &Objective::done));
}

}  // namespace skyrend
