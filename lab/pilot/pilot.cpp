/*
 * Flies the plane as a person would, with a delay between seeing and acting. Every tenth of a
 * second or so the pilot takes a glance, makes a plan and queues it as an impulse that falls due
 * one reaction time later; each frame the hand carries out what has fallen due. Planning takes
 * account of the impulses still queued, since they will be flown before the new plan can take
 * hold. Whenever the run is not under way, the queue and the steering are dropped and the fingers
 * lifted.
 */
#include "lab/pilot/pilot.h"

#include <algorithm>
#include <deque>

#include "competitions/christmas_in_game_gui.h"
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/plane.h"
#include "flow/player_manager.h"
#include "lab/pilot/hand.h"
#include "lab/pilot/planner.h"
#include "run/in_game_vip_buttons.h"

namespace skyrend::lab {
namespace {

constexpr double kSecondsBetweenGlances = 0.1;
// Slower pilots are also the less exact ones: these grow with the reaction time.
constexpr float kBlurPerSecond = 2;
// A reaction time of 0.25 seconds strays by up to 10 degrees either way and blurs positions by up
// to 0.5 units.
constexpr float kUnsteadyDegreesPerSecond = 40;

constexpr double kSecondsBetweenTaps = 1.5;
constexpr float kOnTheTailDistance = 2.2F;
constexpr float kOnTheTailAlignment = 0.9F;

/// A plan on its way from the eye to the thumbs.
struct Impulse {
    double due;
    float steering;
    bool dropsFlare;
    bool usesPower;
};

/// A missile that follows this closely flies into a flare.
bool isOnTheTail(const Flyer& plane, const Flyer& threat) {
    const Vec2 toPlane = plane.position - threat.position;
    const float distance = glm::length(toPlane);
    return distance < kOnTheTailDistance &&
           glm::dot(toPlane, plane.course) > distance * kOnTheTailAlignment &&
           glm::dot(threat.course, plane.course) > kOnTheTailAlignment;
}

const Object* flareButton() {
    const PlayerManager& weapons = *PlayerManager::instance;
    if (weapons.flaresCount < 1) return nullptr;
    if (weapons.FlareButtonGO->isShown()) return weapons.FlareButtonGO.get();
    return weapons.FlareButtonNC->isLive() ? &weapons.FlareButtonNC->object() : nullptr;
}

const Object* powerButton() {
    for (const auto& [button, countText, uses] : InGameVipButtons::instance->controls) {
        if (button->isLive() && button->interactable && uses > 0) return &button->object();
    }
    return nullptr;
}

bool isUnderWay(Engine& engine) {
    // The time scale is 0 while the game is held up, even if the run is not over.
    return isPlaying() && engine.time().scale > 0;
}

}  // namespace

struct Pilot::Mind {
    Mind(GameDriver& game, PilotSkill skill) : skill(skill), hand(game), random(skill.seed) {}

    void think(const Time& time);
    void act(double now);
    void rest();
    std::vector<Commitment> commitments(const Time& time) const;

    PilotSkill skill;
    Hand hand;
    Random random;
    std::deque<Impulse> impulses;
    // What the hand is flying now, as opposed to the queued impulses. Empty until the first glance
    // after a rest.
    std::optional<float> steering;
    double nextGlance = 0;
    double nextTap = 0;
};

void Pilot::Mind::think(const Time& time) {
    if (time.realNow < nextGlance) return;
    nextGlance = time.realNow + kSecondsBetweenGlances;

    Sighting sighting = glance(kBlurPerSecond * skill.reactionSeconds, random);
    if (!skill.collects) sighting.prize.reset();
    // With nothing decided yet, the pilot is taken to hold the present course, which commitments()
    // needs as its start.
    if (!steering) steering = isChristmas() ? sighting.plane.position.x : angleOf(sighting.plane.course);
    Plan plan = isChristmas() ? planLane(sighting, commitments(time), ChristmasInGameGUI::instance->pos)
                              : planChase(sighting, commitments(time));
    if (!isChristmas())
        plan.steering += random.number(-1, 1) * kUnsteadyDegreesPerSecond * skill.reactionSeconds;

    const bool tailed = std::ranges::any_of(
        sighting.threats, [&](const Flyer& threat) { return isOnTheTail(sighting.plane, threat); });
    // The reaction time is the same for every impulse, so adding at the back keeps the queue in
    // order of due time.
    impulses.push_back({.due = time.realNow + skill.reactionSeconds,
                        .steering = plan.steering,
                        .dropsFlare = tailed && (sighting.wantsFlareKills || plan.cornered),
                        .usesPower = plan.cornered});
}

// Splits the coming reaction time into stretches of constant steering. With 0.25 seconds of
// reaction and impulses due in 0.05 and 0.15, the present steering is held for 0.05, the first
// impulse for 0.1 and the second for 0.1. Due times are real seconds, hence the scaling to game
// seconds.
std::vector<Commitment> Pilot::Mind::commitments(const Time& time) const {
    std::vector<Commitment> committed;
    float held = *steering;
    double since = time.realNow;
    const auto holdUntil = [&](double until) {
        // An impulse that is already due adds no stretch but still changes what is held next.
        if (until > since) committed.push_back({held, static_cast<float>(until - since) * time.scale});
        since = std::max(since, until);
    };
    for (const Impulse& impulse : impulses) {
        holdUntil(impulse.due);
        held = impulse.steering;
    }
    holdUntil(time.realNow + skill.reactionSeconds);
    return committed;
}

void Pilot::Mind::act(double now) {
    // Lifts the tap of the frame before, so a tap lasts one frame.
    hand.endTap();
    // If several impulses are due at once, the last one steers, but each may still press a button.
    for (; !impulses.empty() && impulses.front().due <= now; impulses.pop_front()) {
        const Impulse& impulse = impulses.front();
        steering = impulse.steering;
        if (!skill.usesButtons || now < nextTap) continue;
        // A power goes before a flare; the flare is the fallback when no power can be used.
        const Object* button = impulse.usesPower ? powerButton() : nullptr;
        if (!button && impulse.dropsFlare) button = flareButton();
        if (!button) continue;
        hand.tap(*button);
        nextTap = now + kSecondsBetweenTaps;
    }
    if (!steering) return;
    isChristmas() ? hand.slideTo(*steering) : hand.steerTo(*steering);
}

void Pilot::Mind::rest() {
    hand.letGo();
    // Otherwise plans made before a pause would be carried out after it.
    impulses.clear();
    steering.reset();
}

Pilot::Pilot(GameDriver& game, PilotSkill skill) : game_(game), mind_(std::make_unique<Mind>(game, skill)) {}

// Defined here because destroying the unique_ptr needs the complete Mind.
Pilot::~Pilot() = default;

void Pilot::frame() {
    Engine& engine = game_.engine();
    if (isUnderWay(engine) && Plane::instance) {
        mind_->think(engine.time());
        mind_->act(engine.time().realNow);
    } else {
        mind_->rest();
    }
    game_.frame();
}

bool Pilot::flyUntil(const std::function<bool()>& condition, float seconds) {
    const Time& time = game_.engine().time();
    for (const double end = time.realNow + seconds; time.realNow < end && !condition();) frame();
    return condition();
}

float Pilot::fly(float seconds) {
    Engine& engine = game_.engine();
    const double start = engine.time().realNow;
    flyUntil([&] { return !isUnderWay(engine); }, seconds);
    // Lifts the fingers, which would otherwise stay down if the time ran out in mid-flight.
    mind_->rest();
    return static_cast<float>(engine.time().realNow - start);
}

}  // namespace skyrend::lab
