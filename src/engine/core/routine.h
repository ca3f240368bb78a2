#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace skyrend {

namespace platform {
struct HttpReply;
}

/// A web request under way, and later its answer.
using WebRequest = std::shared_ptr<const platform::HttpReply>;

/// What a routine waits for. Every wait lasts at least until the next time that routines run.
class Wait {
public:
    enum class Kind { gameTime, realTime, endOfFrame, reply };

    explicit Wait(Kind kind = Kind::gameTime, float seconds = 0, WebRequest request = nullptr)
        : kind(kind), seconds(seconds), request(std::move(request)) {}

    Kind kind;
    float seconds;
    WebRequest request;
};

/// Seconds of game time, which stands still while the time scale is 0.
Wait seconds(float duration);
Wait realSeconds(float duration);
/// Ends in the next frame, whatever the time scale.
Wait nextFrame();
Wait endOfFrame();
Wait replyTo(WebRequest request);

/// Work spread over time: a coroutine that may `co_await` a Wait or another Routine.
///
/// Write routines as member functions that take their arguments by value: a reference, or a lambda's
/// captures, would be gone by the time the routine resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        [[noreturn]] static void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait next);
        std::suspend_always await_transform(Routine routine);

        Wait wait;
        std::unique_ptr<Routine> inner;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs up to the next wait and tells whether the routine has ended. `stopped` may rise meanwhile.
    bool advance(const bool& stopped);
    const Wait& wait() const;

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Names a started routine or a delayed call; the default names none.
enum class RoutineId : std::uint64_t {};

}  // namespace skyrend
