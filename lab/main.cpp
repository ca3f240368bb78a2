/*
 * Builds the command line of the lab's tools, with one subcommand for each. Each add function
 * declares a subcommand, ties its flags to an options object and leaves a callback that runs the
 * tool and stores its result in the shared status. Parsing then fills the options and fires the
 * callback, so the tool does its work inside the parse. The status travels back through run to
 * become the exit code of the process.
 */
#include <CLI/CLI.hpp>
#include <exception>
#include <memory>

#include "lab/bench/bench.h"
#include "lab/kills/kills.h"
#include "lab/monkey/monkey_run.h"
#include "lab/pilot/trials.h"
#include "lab/tour/tour.h"
#include "platform/log.h"

namespace skyrend::lab {
namespace {

// The options live in a shared pointer because the parse happens after this function has returned.
// The callbacks hold copies of the pointer, which keep the object alive, while status is held by
// reference and belongs to run.
void addTour(CLI::App& app, int& status) {
    auto options = std::make_shared<TourOptions>();
    CLI::App* tour = app.add_subcommand("tour", "Walk through the game and write a PNG of each screen");
    tour->add_option("folder", options->folder, "Where the pictures go")->required();
    tour->add_option_function<std::string>("--language",
                                           [options](const std::string& code) {
                                               options->language = platform::Locale::parse(code).language;
                                           })
        ->check(CLI::IsMember({"en", "ja", "ko", "zh", "ru"}));
    tour->add_flag("--dark", options->dark, "Use the dark look");
    // The delimiter splits one argument into two numbers, so 540x960 arrives as the pair 540 and
    // 960. The range applies to width and height separately.
    tour->add_option_function<std::pair<int, int>>(
            "--size",
            [options](std::pair<int, int> size) {
                options->size = {size.first, size.second};
            },
            "WxH in pixels")
        ->delimiter('x')
        ->check(CLI::Range(180, 4096));
    tour->add_option("--only", options->only, "Walk only the leg of this name");
    tour->callback([options, &status] { status = runTour(*options); });
}

void addMonkey(CLI::App& app, int& status) {
    auto options = std::make_shared<MonkeyOptions>();
    CLI::App* monkey = app.add_subcommand("monkey", "Play at random and report whatever breaks");
    monkey->add_option("--seed", options->seed, "The first game");
    // With no games at all runMonkey would find nothing and return success, so zero is turned away
    // here.
    monkey->add_option("--seeds", options->seeds, "How many games")->check(CLI::PositiveNumber);
    monkey->add_option("--frames", options->frames, "The length of each")->check(CLI::PositiveNumber);
    monkey->callback([options, &status] { status = runMonkey(*options); });
}

void addKills(CLI::App& app, int& status) {
    auto options = std::make_shared<KillOptions>();
    CLI::App* kills = app.add_subcommand("kills", "Kill the game at random moments and check its saves");
    kills->add_option("--seed", options->seed, "The first game");
    kills->add_option("--kills", options->kills, "How many")->check(CLI::PositiveNumber);
    kills->callback([options, &status] { status = runKills(*options); });
}

void addPilot(CLI::App& app, int& status) {
    auto options = std::make_shared<TrialOptions>();
    CLI::App* pilot =
        app.add_subcommand("pilot", "Fly many runs and print survival times, scores and win rates");
    // A name outside this list is refused during the parse, before any run is flown. A new series
    // has to be added here before it can be asked for.
    pilot->add_option("--only", options->only, "Fly only this series")
        ->check(CLI::IsMember({"straight", "survival", "christmas", "matches", "career"}));
    pilot->add_option("--seeds", options->seeds, "Runs for each line")->check(CLI::PositiveNumber);
    pilot->add_option("--reaction", options->reactionSeconds, "In seconds")->check(CLI::Range(0.0, 2.0));
    pilot->add_option("--plane", options->plane, "The plane's name");
    pilot->add_option("--from", options->firstLevel, "The first career level");
    pilot->add_option("--to", options->lastLevel, "The last career level");
    pilot->add_option("--house-pilots", options->housePilotsFile,
                      "Record the house pilots' games into this file");
    pilot->callback([options, &status] { status = runTrials(*options); });
}

void addBench(CLI::App& app, int& status) {
    // A single string needs no options struct, but it needs the same shared ownership, since the
    // option writes into it during the parse. It stays empty when the flag is not given.
    auto only = std::make_shared<std::string>();
    CLI::App* bench = app.add_subcommand("bench", "Measure speed and memory against their budgets");
    bench->add_option("--only", *only, "Run only this benchmark")
        ->check(CLI::IsMember({"memory", "frames", "openings", "boards", "window", "server"}));
    bench->callback([only, &status] { status = runBench(*only); });
}

int run(int argc, char** argv) {
    // Declared ahead of the app, since the callbacks stored in the app refer to it.
    int status = 0;
    CLI::App app{"Tools that play Skyrend without a player"};
    // A call without a tool's name is a parse error, so the status cannot come back as zero with
    // nothing run.
    app.require_subcommand(1);
    // This flag belongs to the app itself and not to a subcommand, so it goes before the tool's
    // name.
    app.add_flag_callback(
        "--verbose", [] { platform::setVerbose(true); }, "Write the game's diagnostic lines");
    addTour(app, status);
    addMonkey(app, status);
    addKills(app, status);
    addPilot(app, status);
    addBench(app, status);
    // The macro returns from run by itself on a parse error or a request for help. What a tool
    // throws is not a parse error and passes through to main.
    CLI11_PARSE(app, argc, argv);
    return status;
}

}  // namespace
}  // namespace skyrend::lab

// Turns an exception from a tool into a warning and exit code 1, so that a script calling the lab
// sees a failure rather than an abort.
int main(int argc, char** argv) {
    try {
        return skyrend::lab::run(argc, argv);
    } catch (const std::exception& error) {
        skyrend::platform::warn(error.what());
        return 1;
    }
}
