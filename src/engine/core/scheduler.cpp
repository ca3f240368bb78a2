/*
 * Holds the started routines and steps each when its wait is over. Stopping only marks a task as
 * over, because the task may be the one that is running; the end-of-frame pass is what erases it.
 * Each resume stamps the task with the current frame and pass, which keeps it from running again
 * too soon.
 */
#include "engine/core/scheduler.h"

#include "engine/core/object.h"
#include "platform/http.h"

namespace skyrend {
namespace {

// Sixty frames of 1/60 s must count as a second, though their sum in floats may fall just short.
constexpr double kTolerance = 1e-5;

}  // namespace

RoutineId Scheduler::start(Component& owner, Routine routine, Lifetime lifetime) {
    // Ids count from 1, which leaves 0 for the default that names no routine. The routine runs to
    // its first wait before start returns.
    Task& task = tasks_.emplace_back(Task{RoutineId{++lastId_}, owner, lifetime, std::move(routine)});
    resume(task);
    return task.id;
}

void Scheduler::stop(RoutineId id) {
    for (Task& task : tasks_) task.over |= task.id == id;
}

void Scheduler::stopAllOf(const Component& owner) {
    for (Task& task : tasks_) {
        task.over |= task.owner.get() == &owner && task.lifetime == Lifetime::whileOwnerIsLive;
    }
}

void Scheduler::resumeDue() {
    for (Task& task : tasks_) {
        if (!task.over && isDue(task)) resume(task);
    }
}

void Scheduler::resumeAtEndOfFrame() {
    ++endOfFramePass_;
    for (Task& task : tasks_) {
        // A task that began to wait during this very pass carries its number and is left for the
        // next one, so a routine looping on endOfFrame runs once a frame.
        if (task.over || task.waitingSincePass == endOfFramePass_) continue;
        if (task.routine.wait().kind == Wait::Kind::endOfFrame) resume(task);
    }
    tasks_.remove_if([](const Task& task) { return task.over || !task.owner; });
}

bool Scheduler::isDue(const Task& task) const {
    if (task.waitingSinceFrame == time_.frame) return false;
    const Wait& wait = task.routine.wait();
    switch (wait.kind) {
        case Wait::Kind::gameTime: return time_.now + kTolerance >= task.dueAt;
        case Wait::Kind::realTime: return time_.realNow + kTolerance >= task.dueAt;
        case Wait::Kind::reply: return wait.request->done;
        case Wait::Kind::endOfFrame: break;
    }
    return false;
}

void Scheduler::resume(Task& task) {
    // A routine bound to its owner's live time ends, rather than pauses, if the owner is hidden or
    // disabled when its turn comes.
    const bool mayRun = task.owner && (task.lifetime == Lifetime::whileOwnerExists ||
                                       (task.owner->isEnabled() && task.owner->object().isShown()));
    // The flag goes in by reference, so a routine that stops itself counts as ended at its next
    // wait.
    if (!mayRun || task.routine.advance(task.over)) {
        task.over = true;
        return;
    }
    const Wait& wait = task.routine.wait();
    // Counted from now, not from the last due time: seconds(2) awaited at 10.0 falls due at 12.0.
    // Waits for a reply or the end of the frame ignore the value.
    task.dueAt = (wait.kind == Wait::Kind::gameTime ? time_.now : time_.realNow) + wait.seconds;
    task.waitingSinceFrame = time_.frame;
    task.waitingSincePass = endOfFramePass_;
}

}  // namespace skyrend
