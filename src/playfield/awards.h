#pragma once

#include <optional>

// What each feat on the play field earns in the mode being played: points, bonus seconds and counters.
// A missile's kind is told by its thrust, `Missile::SpeedMultiplier`.
namespace skyrend {

/// Nothing for a thrust that belongs to no kind, such as that of a missile that is burning out.
std::optional<int> GetMissilePoints(float speedMultiplier);
/// Shows the points in the mode's way and adds them to the score.
void AwardMissilePoints(int points);

/// A missile, or a bat, has hit the protected plane.
void awardShieldedHit(float speedMultiplier);
void awardFlareKill(float speedMultiplier);
void awardBulletKill(float speedMultiplier);
/// Once for each of two missiles that have met.
void awardMissileCollision();
void awardBatPassed();
void awardCoinPoint();
/// Any pick-up, the plane switch too.
void awardPowerCollected();

}  // namespace skyrend
