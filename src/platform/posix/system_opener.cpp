/*
 * Launches the opener as a child process in a session of its own and remembers its process id, so
 * that a later launch can reap it; a failed start gives a warning and nothing more.
 */
#include "platform/posix/system_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "platform/log.h"

namespace skyrend::platform {

void SystemOpener::launch(const std::string& address) {
    // With WNOHANG the result is 0 while a child still runs, and those stay listed. Finished ones
    // are reaped here, or they would linger as zombies.
    std::erase_if(running_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // The browser may outlive the game, so it inherits none of its files and none of its terminal's signals.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::string argument = address;
    const std::array<char*, 3> arguments{program_.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno. It covers the start alone: how the opener
    // exits is not looked at.
    const int error = posix_spawnp(&child, program_.c_str(), &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);

    if (error == 0) {
        running_.push_back(child);
    } else {
        warn("cannot open " + address + " with " + program_ + ": " + std::generic_category().message(error));
    }
}

}  // namespace skyrend::platform
