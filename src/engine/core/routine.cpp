/*
 * Runs coroutines that may nest. Awaiting stores a wait or an inner routine in the promise and
 * suspends; advance then steps the innermost routine and goes back to the outer one when that
 * ends.
 */
#include "engine/core/routine.h"

namespace skyrend {

Wait seconds(float duration) {
    return Wait{Wait::Kind::gameTime, duration};
}

Wait realSeconds(float duration) {
    return Wait{Wait::Kind::realTime, duration};
}

Wait nextFrame() {
    // Zero seconds are due at once, but the scheduler resumes no such wait in the frame in which
    // it began.
    return realSeconds(0);
}

Wait endOfFrame() {
    return Wait{Wait::Kind::endOfFrame};
}

Wait replyTo(WebRequest request) {
    return Wait{Wait::Kind::reply, 0, std::move(request)};
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
    inner = std::make_unique<Routine>(std::move(routine));
    return {};
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

bool Routine::advance(const bool& stopped) {
    auto& inner = frame_.promise().inner;
    do {
        if (inner && !inner->advance(stopped)) return false;
        if (stopped) return true;
        // Cleared before resuming, so that an inner routine found afterwards is a new one, which
        // the loop starts without delay.
        inner.reset();
        frame_.resume();
    } while (inner && !stopped);
    return frame_.done();
}

const Wait& Routine::wait() const {
    const auto& promise = frame_.promise();
    return promise.inner ? promise.inner->wait() : promise.wait;
}

}  // namespace skyrend
