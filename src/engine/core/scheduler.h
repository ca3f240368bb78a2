#pragma once

#include <list>

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace skyrend {

/// Keeps the waiting routines and resumes those that are due, in the order in which they were started.
class Scheduler {
public:
    enum class Lifetime { whileOwnerIsLive, whileOwnerExists };

    explicit Scheduler(const Time& time) : time_(time) {}

    RoutineId start(Component& owner, Routine routine, Lifetime lifetime);
    void stop(RoutineId id);
    /// Ends those of the owner's routines that would end with its hiding.
    void stopAllOf(const Component& owner);

    void resumeDue();
    /// Also frees the routines that have ended; none is running by then.
    void resumeAtEndOfFrame();

private:
    struct Task {
        RoutineId id;
        Handle<Component> owner;
        Lifetime lifetime;
        Routine routine;
        double dueAt = 0;
        std::uint64_t waitingSinceFrame = 0;
        std::uint64_t waitingSincePass = 0;
        bool over = false;
    };

    bool isDue(const Task& task) const;
    void resume(Task& task);

    const Time& time_;
    std::list<Task> tasks_;  // a list, as running one task may add others
    std::uint64_t lastId_ = 0;
    std::uint64_t endOfFramePass_ = 0;
};

}  // namespace skyrend
