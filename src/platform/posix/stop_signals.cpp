/*
 * Turns stop signals into an atomic flag for the program to poll.
 */
#include "platform/posix/stop_signals.h"

#include <atomic>
#include <csignal>

namespace skyrend::platform {

namespace {

std::atomic<bool> signalled = false;

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { signalled = true; };
    // SA_RESTART lets a system call that the signal interrupts carry on, where it could otherwise
    // fail with EINTR.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}

bool stopSignalled() {
    return signalled;
}

}  // namespace skyrend::platform
