/*
 * Arranges a process's own SIGKILL, either from a kernel timer or from a count of directory
 * notifications. Both calls return at once, the process carries on until the signal lands, and a
 * failed system call throws.
 */
#include "lab/kills/sudden_death.h"

#include <fcntl.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <system_error>

namespace skyrend::lab {

void killSelfAfter(std::chrono::nanoseconds delay) {
    sigevent death{};
    death.sigev_notify = SIGEV_SIGNAL;
    death.sigev_signo = SIGKILL;
    // Rounding down keeps the nanosecond part below one second, as timer_settime demands: 1.5 s
    // becomes 1 and 500,000,000.
    const auto whole = std::chrono::floor<std::chrono::seconds>(delay);
    const itimerspec when{.it_interval = {}, .it_value = {whole.count(), (delay - whole).count()}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &death, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot set a timer");
    }
}

void killSelfAfterWrites(const std::filesystem::path& folder, int writes) {
    static std::atomic<int> writesLeft;
    writesLeft = writes;
    std::signal(SIGIO, [](int /*signal*/) {
        if (--writesLeft == 0) std::raise(SIGKILL);
    });
    // The handler has to be in place by now, since an unhandled SIGIO ends the process.
    if (fcntl(open(folder.c_str(), O_RDONLY), F_NOTIFY, DN_MODIFY | DN_MULTISHOT) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot watch the data folder");
    }
}

}  // namespace skyrend::lab
