/*
 * Ties a component's callbacks and routines to its being live. Whatever may change that state ends
 * in refreshLife, which acts only on a real change.
 */
#include "engine/core/component.h"

#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

// The call is taken by value, so that the routine owns it throughout the wait.
Routine delayedCall(float delay, std::function<void()> call) {
    co_await seconds(delay);
    call();
}

}  // namespace

Engine& Component::engine() const {
    return object_->engine();
}

const LifeSign& Component::lifeSign() const {
    return object_->lifeSign();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    refreshLife();
}

void Component::setActive(bool active) const {
    object_->setActive(active);
}

RoutineId Component::startRoutine(Routine routine) {
    return engine().scheduler().start(*this, std::move(routine), Scheduler::Lifetime::whileOwnerIsLive);
}

void Component::stopRoutine(RoutineId routine) const {
    engine().scheduler().stop(routine);
}

void Component::stopAllRoutines() const {
    engine().scheduler().stopAllOf(*this);
}

RoutineId Component::callAfter(float delay, std::function<void()> call) {
    return engine().scheduler().start(*this, delayedCall(delay, std::move(call)),
                                      Scheduler::Lifetime::whileOwnerExists);
}

void Component::refreshLife() {
    const bool live = created_ && enabled_ && object_->isShown();
    if (live == live_) return;
    // Set before the callbacks, because onShow or onHide may enable or disable the component and
    // so come back here.
    live_ = live;
    if (live) {
        engine().scene().enterLife(*this);
        onShow();
    } else {
        engine().scene().leaveLife(*this);
        // Routines end before onHide runs.
        stopAllRoutines();
        if (!object_->isDestroyed()) onHide();
    }
}

}  // namespace skyrend
