/*
 * Reads the live game and turns it into what a pilot would perceive: the plane exactly, the
 * threats nearby with random errors, the flares and the one prize most worth the trip. What the
 * objectives still need decides which prizes pull harder and whether kills are wanted. In the
 * Christmas lane, bats take the place of missiles and what lies behind the plane is no prize.
 */
#include "lab/pilot/sighting.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "flow/game_mode.h"
#include "flow/plane.h"
#include "flow/plane_controller.h"
#include "flow/player_manager.h"
#include "playfield/follow_icons.h"
#include "playfield/missile.h"
#include "run/objective.h"

namespace skyrend::lab {
namespace {

constexpr float kThreatRange = 12;
constexpr float kMisjudgedShare = 0.5F;  // of a speed or a turn rate, for each unit of blur
// How much nearer than it is a prize counts when an objective asks for it.
constexpr float kNeededPull = 4;

/// What the career level or the challenge still asks for. Elsewhere everything is welcome.
struct Needs {
    bool powers = true;
    bool flareKills = false;
    bool kills = true;
    bool coins = true;
};

Needs needs() {
    if (!runHasObjectives()) return {};
    const Objectives objectives = runObjectives();
    const auto isOpen = [&](ObjectiveKind kind) {
        return std::ranges::any_of(objectives, [kind](const Objective& each) {
            // An objective stops counting once its goal is reached, so the pilot's wishes change
            // during a run.
            return each.kind == kind && each.progress < each.goal;
        });
    };
    return {.powers = isOpen(ObjectiveKind::powerUpsCollection),
            .flareKills = isOpen(ObjectiveKind::flaresHit),
            .kills = isOpen(ObjectiveKind::evades),
            .coins = isOpen(ObjectiveKind::coinCollection)};
}

/// Among those that are on screen or that an edge icon points at.
std::optional<Vec2> bestPrize(Vec2 plane, const Needs& needed) {
    std::optional<Vec2> best;
    float bestEffort = std::numeric_limits<float>::max();
    const auto consider = [&](const FollowIcons::Sprites& prizes, bool isNeeded) {
        for (const auto& prize : prizes) {
            // The first entry of a list counts even when out of view; the others must be in view.
            if (!prize || (prize != prizes.front() && !prize->isInView())) continue;
            const Vec2 place = prize->object().worldPosition();
            // A needed prize 8 units away counts as 2 and so beats one that is not needed at 3.
            const float effort = glm::distance(plane, place) / (isNeeded ? kNeededPull : 1);
            if (effort >= bestEffort || (isChristmas() && place.y < plane.y)) continue;
            bestEffort = effort;
            best = place;
        }
    };
    consider(FollowIcons::instance->SpawnedPoint, needed.coins);
    // Pick-ups are also worth more while kills are still wanted.
    consider(FollowIcons::instance->SpawnedBonus, needed.powers || needed.kills);
    return best;
}

Flyer judge(const Missile& missile, float blur, Random& random) {
    const auto roughly = [&](float value) {
        // A blur of 0.5 puts the value between 75% and 125% of the true one.
        return value * (1 + kMisjudgedShare * random.number(-blur, blur));
    };
    const Vec2 velocity = missile.rigid->velocity();
    // Bats do not turn after the plane, and missiles do not either while it is invisible, so their
    // turn rate is 0.
    const bool homes = !isChristmas() && !Plane::instance->isInvisiblePower;
    // In the lane, the course is taken from the reverse of the object's forward direction.
    const Vec2 facing = isChristmas() ? -missile.object().forward() : missile.object().forward();
    const Vec2 error = random.direction();
    return {.position = missile.object().position + error * random.number(0, blur),
            .course = glm::normalize(velocity + facing),
            .speed = roughly(glm::length(velocity)),
            .turnRate = homes ? roughly(missile.steeringPower) : 0};
}

}  // namespace

// Besides the plane, this needs the plane controller, the follow icons and the player manager to
// exist.
Sighting glance(float blur, Random& random) {
    const PlaneController& controls = *PlaneController::instance;
    const Object& plane = Plane::instance->object();
    const Needs needed = needs();
    Sighting sighting{.plane = {plane.position, plane.forward(), controls.SpeedMultiplier,
                                glm::radians(controls.steeringPower)},
                      .prize = bestPrize(plane.position, needed),
                      .wantsKills = needed.kills,
                      .wantsFlareKills = needed.flareKills};

    const FollowIcons& field = *FollowIcons::instance;
    for (const auto& sprite : isChristmas() ? field.SpawnedBat : field.SpawnedMissile) {
        // The range is measured from the true place, before any blur, so the error never decides
        // whether a threat is seen.
        if (!sprite || glm::distance(sprite->object().worldPosition(), plane.position) > kThreatRange)
            continue;
        // The sprite may sit below the missile in the object tree, so the missile is looked up
        // among its parents. Each sprite listed must have one, as the result is used unchecked.
        sighting.threats.push_back(judge(*sprite->object().getInParents<Missile>(), blur, random));
    }
    for (const auto& flare : PlayerManager::instance->FlareContainer) {
        // Empty entries are skipped, so only flares that still exist are passed on.
        if (flare) sighting.flares.push_back(flare->position);
    }
    return sighting;
}

}  // namespace skyrend::lab
