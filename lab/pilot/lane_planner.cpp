/*
 * Picks the x to slide to in the Christmas lane by trying evenly spaced places and adding up what
 * each would cost. First it works out where the plane will be once the committed steering has been
 * flown, then it plays each slide forward against the bats, which are taken to fly straight on.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "lab/pilot/planner.h"

namespace skyrend::lab {
namespace {

constexpr float kStep = 0.05F;
// With steps of 0.05 seconds this looks 1.1 seconds past the delay.
constexpr int kSteps = 22;
constexpr int kPlacesEachSide = 7;

constexpr Vec2 kHitReach{1.15F, 1};
constexpr float kSafeReaches = 1.5F;
constexpr float kHitCost = 100;
constexpr float kNearnessCost = 4;
constexpr float kSlideCost = 0.2F;
constexpr float kTrustPerStep = 0.92F;

/// What it costs to slide from one x to another, starting `delay` seconds after the sighting.
float dangerOf(const Sighting& sighting, float from, float to, float delay) {
    float danger = 0;
    float trust = 1;
    for (int step = 1; step <= kSteps; ++step, trust *= kTrustPerStep) {
        const float slid = kStep * static_cast<float>(step);
        const Vec2 plane{moveToward(from, to, kSlideSpeed * slid),
                         sighting.plane.position.y + sighting.plane.speed * (delay + slid)};
        for (const Flyer& bat : sighting.threats) {
            // The gap is measured in hit reaches, so below 1 on both axes is a hit.
            const Vec2 gap =
                glm::abs(bat.position + bat.course * bat.speed * (delay + slid) - plane) / kHitReach;
            const float reaches = std::max(gap.x, gap.y);
            danger += trust * kNearnessCost * std::max(0.0F, kSafeReaches - reaches);
            // Deeper hits cost more: on the first step, 0.5 reaches adds 4 for nearness and 150
            // for the hit. Later steps count for less, down to about a sixth on the last.
            if (reaches < 1) danger += trust * kHitCost * (2 - reaches);
        }
    }
    return danger;
}

}  // namespace

Plan planLane(const Sighting& sighting, std::span<const Commitment> committed, float halfWidth) {
    float x = sighting.plane.position.x;
    float delay = 0;
    for (const auto& [steering, seconds] : committed) {
        x = moveToward(x, steering, kSlideSpeed * seconds);
        delay += seconds;
    }

    const float favourite = sighting.prize ? sighting.prize->x : 0;
    Plan best;
    float leastCost = std::numeric_limits<float>::max();
    for (int place = -kPlacesEachSide; place <= kPlacesEachSide; ++place) {
        // For a half-width of 3.5 the places lie 0.5 apart, from -3.5 to 3.5.
        const float to = halfWidth * static_cast<float>(place) / kPlacesEachSide;
        const float danger = dangerOf(sighting, x, to, delay);
        const float cost = danger + kSlideCost * std::abs(to - x) + std::abs(to - favourite);
        if (cost >= leastCost) continue;
        leastCost = cost;
        best = {to, danger >= kHitCost};
    }
    return best;
}

}  // namespace skyrend::lab
