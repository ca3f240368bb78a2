#include "engine/ui/touch_guard.h"

#include "engine/core/object.h"
#include "engine/engine.h"

namespace skyrend {

// Real time, for a finger does not slow down with the game.
void TouchGuard::onShow() {
    shownAt_ = engine().time().realNow;
}

bool TouchGuard::refuses() const {
    return isLive() && engine().time().realNow - shownAt_ < seconds_;
}

bool refusesTouches(const Object& object) {
    for (const Object* above = &object; above; above = above->parent()) {
        const auto* guard = above->get<TouchGuard>();
        if (guard && guard->refuses()) return true;
    }
    return false;
}

}  // namespace skyrend
