/*
 * Loads every level's goals from the data file and keeps the career's lasting state in the
 * preferences, beside the counters of the current run. At creation the goal tables are filled
 * first, then the player's level is repaired, and only then is free play worked out, since it
 * compares the two. Goals and counters are handed out as arrays indexed by objective kind, so the
 * tables, the counters and ObjectiveKind must keep one order. Switches are stored as text and read
 * back through one pair of helpers.
 */
#include "run/mission_manager.h"

#include <algorithm>
#include <utility>

#include "competitions/event_calendar.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "flow/gui_manager.h"
#include "flow/player_manager.h"
#include "flow/preference_keys.h"
#include "platform/log.h"
#include "run/in_game_gui.h"

namespace skyrend {
namespace {

// A larger goal in the data file is refused on loading, as is one below 1, because 0 is kept for
// "not asked".
constexpr int kLargestGoal = 9999;

/// By kind: its name in the data file, and its table.
constexpr std::array<std::pair<std::string_view, MissionManager::GoalTable MissionManager::*>,
                     kObjectiveKinds>
    kTables{{
        {"seconds", &MissionManager::missionsObjectives1Time},
        {"powerUps", &MissionManager::missionsObjectives2Power},
        {"flareHits", &MissionManager::missionsObjectives3Flares},
        {"missiles", &MissionManager::missionsObjectives4Evades},
        {"coins", &MissionManager::missionsObjectives5CoinPoints},
    }};

// The one spelling used for both writing and comparing switches, so the two cannot drift apart.
constexpr std::string_view spelled(bool on) {
    return on ? "true" : "false";
}

}  // namespace

void MissionManager::onCreate() {
    instance = this;
    // Must come before the free play check, which needs levelCount().
    loadGoals();
    CheckPlayerPrefsForPlayerCurrentLevel();
    CheckPlayerPrefsForFreePlay();
    flaresBought = restoreSwitch(keys::kFlaresBought, "Flares are set to ");
    shieldBought = restoreSwitch(keys::kShieldBought, "Shield is set to ");
    boosterBought = restoreSwitch(keys::kBoosterBought, "Booster is set to ");
}

void MissionManager::loadGoals() {
    const DataNode levels = engine().data("goals")["levels"];
    if (levels.size() == 0) levels.fail("expected at least one level");
    for (const DataNode level : levels.items()) {
        // levelCount() is the length of the time table, which grows by one on each pass: the first
        // entry must be level 1, the next level 2. A gap or a repeat would put goals at the wrong
        // index.
        if (level["level"].integer() != levelCount() + 1) level.fail("expected the levels in order, from 1");
        std::size_t entriesRead = 1;
        for (const auto& [name, table] : kTables) {
            // A kind that is not asked for still gets a 0, which keeps all five tables the same
            // length and index L - 1 valid in each.
            const bool asked = level.has(name);
            (this->*table).push_back(asked ? level[name].integer(1, kLargestGoal) : 0);
            if (asked) ++entriesRead;
        }
        // The count starts at 1 for the "level" entry itself. An entry with level, seconds and
        // coins has size 3 and 3 read; were coins misspelled, only 2 would be read and loading
        // would fail.
        if (entriesRead != level.size()) level.fail("holds a goal of no known kind");
    }
    if (const auto level = EventCalendar::firstLevelOfBareTier()) {
        levels.fail("the daily events need every kind of goal in the levels from " + std::to_string(*level));
    }
}

const MissionManager::GoalTable& MissionManager::goalTable(std::size_t kind) const {
    // The table is found through its member pointer in kTables; at() throws for a kind of 5 or
    // more.
    return this->*kTables.at(kind).second;
}

std::array<int, kObjectiveKinds> MissionManager::goalsOf(int level) const {
    std::array<int, kObjectiveKinds> goals{};
    // Level 3 reads index 2. Level 0 or a level past the last returns all zeros instead of reading
    // outside the tables.
    if (level < 1 || level > levelCount()) return goals;
    for (std::size_t kind = 0; kind < kObjectiveKinds; ++kind) goals[kind] = goalTable(kind)[level - 1];
    return goals;
}

std::array<int, kObjectiveKinds> MissionManager::counters() const {
    // The order must be that of ObjectiveKind, because callers pick a counter with indexOf(kind).
    // Missiles that collided with each other have a counter of their own that meets no objective.
    return {timeSurvived, powersCollected, missilesDestroyByFlares, missilesDestroyed, coinPointsCollected};
}

int MissionManager::GetPlayerLevel() {
    // This overwrites playerLevel, so a level changed only in memory is lost at the next call.
    playerLevel = engine().preferences().getInt(keys::kPlayerLevel);
    return playerLevel;
}

void MissionManager::IncrementPlayerLevelCount() {
    // Raises the level in memory and stores it in one step. freePlay is not worked out again here;
    // CheckPlayerPrefsForFreePlay does that.
    engine().preferences().setInt(keys::kPlayerLevel, ++playerLevel);
}

void MissionManager::CheckPlayerPrefsForPlayerCurrentLevel() {
    // A level below the first would have no goals and be won by taking off.
    playerLevel = std::max(GetPlayerLevel(), 1);
    // The repaired level has to be stored too: with 0 in the preferences, the free play check
    // would read 0 again and undo the repair.
    engine().preferences().setInt(keys::kPlayerLevel, playerLevel);
    platform::log("Player is at Level " + std::to_string(playerLevel));
}

void MissionManager::CheckPlayerPrefsForFreePlay() {
    // With 20 levels, level 20 is still career play and level 21 is free play.
    freePlay = levelCount() < GetPlayerLevel();
    storeSwitch(keys::kFreePlay, freePlay);
}

void MissionManager::ResetAllMissionGoalsCount() {
    platform::log("=== Reseting... ");
    missilesDestroyed = missilesDestroyByFlares = missilesDestroyedByCollidingIntoEachOther = 0;
    timeSurvived = powersCollected = coinPointsCollected = 0;

    PlayerManager& player = *PlayerManager::instance;
    // The run starts with the stored number of flares, whatever the last run left.
    player.flaresCount = engine().preferences().getInt(keys::kFlareCount);
    // Either flare button may be absent, so each is tested before it is made usable again.
    if (player.FlareButtonGO) player.FlareButtonGO->get<Button>()->interactable = true;
    if (player.FlareButtonNC) player.FlareButtonNC->interactable = true;

    if (const Handle<InGameGUI>& display = GUIManager::instance->inGameGUIC) display->ResetMissionBools();
}

void MissionManager::SetFlaresPlayerPrefs(bool bought) {
    storeSwitch(keys::kFlaresBought, bought);
    // The field is read back from the preferences, so it holds what a later start would restore.
    flaresBought = GetFlaresPlayerPrefs();
}

void MissionManager::SetShieldPlayerPrefs(bool bought) {
    storeSwitch(keys::kShieldBought, bought);
    shieldBought = GetShieldPlayerPrefs();
}

void MissionManager::SetBoosterPlayerPrefs(bool bought) {
    storeSwitch(keys::kBoosterBought, bought);
    boosterBought = GetBoosterPlayerPrefs();
}

void MissionManager::SetAmmoPlayerPrefs(bool bought) {
    storeSwitch(keys::kAmmoBought, bought);
    ammoBought = GetAmmoPlayerPrefs();
}

bool MissionManager::GetFlaresPlayerPrefs() const {
    return readSwitch(keys::kFlaresBought);
}

bool MissionManager::GetShieldPlayerPrefs() const {
    return readSwitch(keys::kShieldBought);
}

bool MissionManager::GetBoosterPlayerPrefs() const {
    return readSwitch(keys::kBoosterBought);
}

bool MissionManager::GetAmmoPlayerPrefs() const {
    return readSwitch(keys::kAmmoBought);
}

bool MissionManager::readSwitch(std::string_view key) const {
    // Text other than exactly "true" reads as off.
    return engine().preferences().getString(key) == spelled(true);
}

void MissionManager::storeSwitch(std::string_view key, bool on) const {
    engine().preferences().setString(key, spelled(on));
}

bool MissionManager::restoreSwitch(std::string_view key, std::string_view logPrefix) const {
    // A key that does not exist yet is written as off, so from then on the preferences hold a
    // value for it.
    if (!engine().preferences().has(key)) storeSwitch(key, false);
    const bool on = readSwitch(key);
    platform::log(std::string(logPrefix).append(spelled(on)));
    return on;
}

}  // namespace skyrend
