/*
 * Parses the flags, then builds and runs the game; an exception from any step becomes a warning
 * and a failing exit status, while an answered --help or --version counts as success.
 */
#include <cstdlib>
#include <exception>

#include "app/application.h"
#include "app/command_line.h"
#include "platform/log.h"
#include "platform/posix/stop_signals.h"

int main(int argc, char** argv) {
    using namespace skyrend;
    try {
        if (const auto flags = CommandLine::parse(argc, argv)) {
            platform::setVerbose(flags->verbose);
            platform::catchStopSignals();
            Application(*flags).run();
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::warn(error.what());
        return EXIT_FAILURE;
    }
}
