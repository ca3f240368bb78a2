#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

class MatchScorer;
class Missile;
class PlaneController;
class PlaneProperties;
class Sprite;
class SwitchPlane;

/// The player's plane: its timed powers, and what a missile does to it.
class Plane : public Component {
public:
    /// The newest plane; empty from a death until the next one is made.
    static inline Handle<Plane> instance;

    /// Seconds that the shield, the booster and the guns last before any upgrade.
    static constexpr int kBasePowerSeconds = 5;

    Handle<PlaneController> controller;
    Handle<PlaneProperties> properties;
    Handle<Object> switchPlaneGO;  ///< carries the plane's picture
    Handle<Sprite> invulnerabilityCircle;
    Handle<Object> biginvulnerabilityCircle;
    Handle<SwitchPlane> lender;  ///< the pick-up whose switch is in force

    float InvulnerabilityBonusTime = kBasePowerSeconds;   ///< of the shield
    float InvulnerabilityBonusTime2 = kBasePowerSeconds;  ///< of the shock wave
    float SpeedIncreaseTimer = kBasePowerSeconds;
    float FireDurationTimer = kBasePowerSeconds;
    float Speed = 5;  ///< what the booster adds

    bool isInvulnerable = false;
    bool showIsInvulnerableCircle = false;
    bool isInvulnerable2 = false;
    bool isSpeedBoosted = false;
    bool isShootingPlane = false;
    bool isFiring = false;
    bool isTempPlanePowerup = false;
    bool isInvisiblePower = false;
    bool isVipPowerInUse = false;

    /// Takes the powers' durations from the store, after entering those that it lacks.
    void SetDefaultPlayerPrefs();

    /// A missile has reached the plane, its shock wave or its front shield.
    void meet(Missile& missile);
    /// Ends the run. This and the two deaths of a match act once, however often they are called.
    void Explode();
    void MultiExplode();
    void DuelsExplode();
    static void ObjectiveCompleted();

    void TriggerInvulnerability();
    void DestroyMissilesInRadiusOfPlane();
    void SpeedBooster();
    void FireBullets();
    void MakePlaneInvisible();
    void DestroyMissilesInRangeOfLaser();

    /// Each ends its power, flags included, and does nothing when that is not running.
    void StopSpeedBooster();
    void StopShield();
    void stopGuns();
    /// Ends every power that runs, however it was started, on the plane if there is one.
    static void stopPickedUpPowers();

private:
    void onCreate() override;
    void onStart() override { SetDefaultPlayerPrefs(); }
    void onUpdate() override;
    void onContact(Object& other) override;

    void HitByMissile(Missile& missile);
    void dieInMatch(MatchScorer& match);
    void setShockWave(bool on);
    void setBoosted(bool boosted);
    void setInvisible(bool invisible);

    Routine shield();
    Routine shockWave();
    Routine boost();
    Routine guns();
    Routine invisibility();
    Routine laser();

    RoutineId coShield{};
    RoutineId coShield2{};
    RoutineId coBoost{};
    RoutineId coFire{};
};

/// Whether the player has taken a career level's win, after which missiles are harmless.
bool isLevelWon();

}  // namespace skyrend
