#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "run/objective.h"

namespace skyrend {

/// The career: the player's level, every level's goals, the run's counters and the unlocked powers.
class MissionManager : public Component {
public:
    /// The goal of level L is at index L - 1; 0 means none of that kind.
    using GoalTable = std::vector<int>;

    static inline Handle<MissionManager> instance;

    int playerLevel = 1;

    GoalTable missionsObjectives1Time;
    GoalTable missionsObjectives2Power;
    GoalTable missionsObjectives3Flares;
    GoalTable missionsObjectives4Evades;
    GoalTable missionsObjectives5CoinPoints;

    int missilesDestroyed = 0;
    int missilesDestroyByFlares = 0;
    int missilesDestroyedByCollidingIntoEachOther = 0;
    int timeSurvived = 0;
    int powersCollected = 0;
    int coinPointsCollected = 0;

    // Each is stored as "true" or "false".
    bool freePlay = false;  ///< the player is past the last level
    bool flaresBought = false;
    bool shieldBought = false;
    bool boosterBought = false;
    bool ammoBought = false;

    std::string previousMenu = "main";  ///< where the coin screen returns to
    bool gameCompleted = false;         ///< this win's level-up has been counted

    int levelCount() const { return static_cast<int>(missionsObjectives1Time.size()); }
    const GoalTable& goalTable(std::size_t kind) const;
    /// By kind; all 0 for a level that the tables do not hold.
    std::array<int, kObjectiveKinds> goalsOf(int level) const;
    /// The run's counters, by kind.
    std::array<int, kObjectiveKinds> counters() const;

    int GetPlayerLevel();
    void IncrementPlayerLevelCount();
    void CheckPlayerPrefsForPlayerCurrentLevel();
    void CheckPlayerPrefsForFreePlay();
    void ResetAllMissionGoalsCount();

    void SetFlaresPlayerPrefs(bool bought);
    void SetShieldPlayerPrefs(bool bought);
    void SetBoosterPlayerPrefs(bool bought);
    void SetAmmoPlayerPrefs(bool bought);
    bool GetFlaresPlayerPrefs() const;
    bool GetShieldPlayerPrefs() const;
    bool GetBoosterPlayerPrefs() const;
    bool GetAmmoPlayerPrefs() const;

private:
    void onCreate() override;

    void loadGoals();
    bool readSwitch(std::string_view key) const;
    void storeSwitch(std::string_view key, bool on) const;
    bool restoreSwitch(std::string_view key, std::string_view logPrefix) const;
};

}  // namespace skyrend
