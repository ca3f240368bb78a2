/*
 * Chooses a steering direction by flying out possible futures of the plane and its pursuers and
 * taking the cheapest. The commitments already made are flown first and their cost dropped, since
 * they are the same for every choice. Each candidate then flies a first leg and three
 * continuations on copies of that state. Near misses and hits add cost, destroyed threats lower
 * it, and the distance to a prize is added when there is one. Only the first leg's steering is
 * returned, with whether its best continuation is hit.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "lab/pilot/planner.h"

namespace skyrend::lab {
namespace {

constexpr float kStep = 0.1F;
// Seven steps and then eleven of 0.1 s look 1.8 seconds ahead.
constexpr int kFirstLegSteps = 7;
constexpr int kSecondLegSteps = 11;
constexpr std::array<float, 9> kFirstTurns{0, -25, 25, -60, 60, -110, 110, -170, 170};
constexpr std::array<float, 3> kSecondTurns{0, -170, 170};

constexpr float kHitDistance = 0.75F;
constexpr float kSafeDistance = 1.7F;
constexpr float kMeetingDistance = 0.45F;
constexpr float kHitCost = 100;
constexpr float kNearnessCost = 12;
constexpr float kKillWorth = 2;
constexpr float kWantedKillWorth = 6;
// The weight is multiplied once for each step: after the first leg it is about 0.60, after both
// about 0.27.
constexpr float kTrustPerStep = 0.93F;  // what lies farther ahead is less sure

// Turns a flyer towards a direction as far as its turn rate allows and moves it along. The course
// has to be of unit length. At 2 radians a second, a step of 0.1 s turns it by 0.2 at most,
// however far off the target lies.
void advance(Flyer& flyer, Vec2 toward, float seconds) {
    const Vec2 right{flyer.course.y, -flyer.course.x};
    const float wanted = std::atan2(glm::dot(toward, right), glm::dot(toward, flyer.course));
    const float turn = std::clamp(wanted, -flyer.turnRate * seconds, flyer.turnRate * seconds);
    const Vec2 before = flyer.course;
    flyer.course = flyer.course * std::cos(turn) + right * std::sin(turn);
    // Moving along the average of the old and new course approximates the arc better than either
    // alone.
    flyer.position += (before + flyer.course) * (flyer.speed * seconds / 2);
}

/// How near something comes that moves from one offset to another.
float closestApproach(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // The share is the point on the way that lies nearest the origin, held to the ends. From (-2,
    // 1) to (2, 1) it is 0.5, which gives a distance of 1. The tiny addend avoids a division by
    // zero when nothing moved.
    const float share = std::clamp(-glm::dot(from, way) / (glm::dot(way, way) + 1e-6F), 0.0F, 1.0F);
    return glm::length(from + way * share);
}

/// One way that the next seconds could go, and what it would cost.
class Future {
public:
    // Plane and threats are copied, so a copied Future can fly its own way. The sighting is only
    // pointed to and has to outlive them all.
    explicit Future(const Sighting& sighting)
        : sighting_(&sighting), plane_(sighting.plane), threats_(sighting.threats) {}

    float course() const { return angleOf(plane_.course); }
    float courseToPrize() const {
        return sighting_->prize ? angleOf(*sighting_->prize - plane_.position) : course();
    }
    bool isHit() const { return hit_; }
    float cost() const { return cost_ + (sighting_->prize ? nearestToPrize_ : 0); }

    /// What has been flown so far can no longer be helped.
    void writeOff() {
        // Full trust returns as well, so the first step that can still be chosen weighs the most.
        cost_ = 0;
        trust_ = 1;
    }

    void fly(float degrees, float seconds, int steps = 1) {
        // The heading is fixed for the whole leg, and the plane turns towards it step by step.
        const Vec2 wanted = heading(degrees);
        for (int i = 0; i < steps; ++i) step(wanted, seconds);
    }

private:
    void step(Vec2 wanted, float seconds) {
        const Vec2 before = plane_.position;
        advance(plane_, wanted, seconds);
        for (Flyer& threat : threats_) {
            // Both offsets are relative to the plane, one before and one after the step, so a
            // threat that crosses its path between two steps is still noticed. The threat steers
            // for where the plane has just arrived.
            const Vec2 offset = threat.position - before;
            advance(threat, plane_.position - threat.position, seconds);
            weighMiss(closestApproach(offset, threat.position - plane_.position));
        }
        removeDestroyed();
        if (sighting_->prize) {
            nearestToPrize_ = std::min(nearestToPrize_, glm::distance(plane_.position, *sighting_->prize));
        }
        trust_ *= kTrustPerStep;
    }

    void weighMiss(float distance) {
        const float nearness = std::max(0.0F, 1 - distance / kSafeDistance);
        // The cost rises with the square of the nearness: nothing from 1.7 outwards, and at 0.85 a
        // nearness of 0.5 costs 3 at full trust.
        cost_ += trust_ * kNearnessCost * nearness * nearness;
        if (distance > kHitDistance) return;
        // A hit costs 100 at the edge of the hit distance and 200 dead centre, so even among hits
        // the glancing one is preferred.
        cost_ += trust_ * kHitCost * (2 - distance / kHitDistance);
        hit_ = true;
    }

    void removeDestroyed() {
        const auto meets = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kMeetingDistance; };
        // Counted before flares and collisions take their share, so both kinds of kill are
        // rewarded below.
        const std::size_t before = threats_.size();
        std::erase_if(threats_, [&](const Flyer& threat) {
            return std::ranges::any_of(sighting_->flares,
                                       [&](Vec2 flare) { return meets(flare, threat.position); });
        });
        for (auto first = threats_.begin(); first != threats_.end(); ++first) {
            const auto second = std::find_if(first + 1, threats_.end(), [&](const Flyer& other) {
                return meets(first->position, other.position);
            });
            if (second == threats_.end()) continue;
            // The later one goes first, because erasing the earlier would shift it. The loop has
            // to stop after that, as its iterators no longer hold; another pair waits for the next
            // step.
            threats_.erase(second);
            threats_.erase(first);
            break;
        }
        const float worth = sighting_->wantsKills ? kWantedKillWorth : kKillWorth;
        // Two threats that collide take off 4 at full trust, or 12 when kills are wanted.
        cost_ -= trust_ * worth * static_cast<float>(before - threats_.size());
    }

    const Sighting* sighting_;
    Flyer plane_;
    std::vector<Flyer> threats_;
    float cost_ = 0;
    float trust_ = 1;
    float nearestToPrize_ = std::numeric_limits<float>::max();
    bool hit_ = false;
};

}  // namespace

Plan planChase(const Sighting& sighting, std::span<const Commitment> committed) {
    Future start{sighting};
    for (const auto& [steering, seconds] : committed) start.fly(steering, seconds);
    start.writeOff();

    Plan best;
    float leastCost = std::numeric_limits<float>::max();
    const auto consider = [&](float steering) {
        Future firstLeg = start;
        firstLeg.fly(steering, kStep, kFirstLegSteps);
        for (const float turn : kSecondTurns) {
            Future whole = firstLeg;
            // No second turn means heading for the prize from where the first leg ended, or
            // straight on without one. The other two turn hard to either side.
            whole.fly(turn == 0 ? whole.courseToPrize() : whole.course() + turn, kStep, kSecondLegSteps);
            // A tie keeps the earlier candidate, so the order of the calls below matters: the way
            // to the prize comes first, then straight on.
            if (whole.cost() >= leastCost) continue;
            leastCost = whole.cost();
            best = {steering, whole.isHit()};
        }
    };
    consider(start.courseToPrize());
    for (const float turn : kFirstTurns) consider(start.course() + turn);
    return best;
}

}  // namespace skyrend::lab
