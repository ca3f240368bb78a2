/*
 * Runs each monkey game in a child process and reports how it ended. The child writes its inputs
 * and new screens to a pipe, and the parent reads them to the end, collects the exit status and
 * prints the last inputs of a game that failed. The screens of all games gather in one set for the
 * closing summary.
 */
#include "lab/monkey/monkey_run.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <system_error>

#include "lab/monkey/monkey.h"

namespace skyrend::lab {
namespace {

constexpr std::size_t kInputsShown = 20;
constexpr unsigned kSecondsBeforeHang = 120;
constexpr char kInputMark = 'i';
constexpr char kScreenMark = 's';

[[noreturn]] void playAndExit(std::uint64_t seed, int frames, int journal) {
    const auto writer = [journal](char mark) {
        return [journal, mark](const std::string& line) {
            // Each journal line winds the alarm up again. A game silent for 120 seconds is killed
            // by SIGALRM, which the parent sees as a death by signal.
            alarm(kSecondsBeforeHang);
            // Written straight to the pipe without a buffer, so a crash right after it loses
            // nothing. The first character tells the parent which kind of line it is.
            dprintf(journal, "%c%s\n", mark, line.c_str());
        };
    };
    int status = EXIT_SUCCESS;
    try {
        Monkey{seed, {writer(kInputMark), writer(kScreenMark)}}.play(frames);
    } catch (const std::exception& error) {
        fmt::print(stderr, "finding: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    std::exit(status);
}

std::string readToEnd(int file) {
    std::string text;
    std::array<char, 4096> block{};
    for (ssize_t size = 0; (size = read(file, block.data(), block.size())) > 0;)
        text.append(block.data(), size);
    close(file);
    return text;
}

// Each game has a process of its own, so that its last inputs can be told however it dies.
bool playSeed(std::uint64_t seed, int frames, std::set<std::string>& screens) {
    std::array<int, 2> journal{};
    // Output still in the buffers would be copied by the fork and printed twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t player = pipe(journal.data()) == 0 ? fork() : -1;
    if (player < 0) throw std::system_error(errno, std::generic_category(), "cannot start a game");
    if (player == 0) playAndExit(seed, frames, journal.back());
    // The parent has to give up its own writing end, or the read below would never come to an end.
    close(journal.back());

    std::deque<std::string> inputs;
    // Reading comes before waiting: a child with a full pipe blocks until somebody reads, and
    // waiting first would leave both stuck.
    std::istringstream lines{readToEnd(journal.front())};
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kScreenMark)) screens.insert(line.substr(1));
        if (line.starts_with(kInputMark)) inputs.push_back(line.substr(1));
        // Only the latest 20 are kept; the twenty-first pushes out the oldest.
        if (inputs.size() > kInputsShown) inputs.pop_front();
    }
    int status = 0;
    waitpid(player, &status, 0);
    // Zero means a normal exit with success; an exit with failure and a death by signal both give
    // something else.
    if (status == 0) return true;

    fmt::print(stderr, "seed {} {} after:\n", seed, WIFSIGNALED(status) ? "crashed or hung" : "failed");
    for (const std::string& input : inputs) fmt::print(stderr, "  {}\n", input);
    return false;
}

}  // namespace

int runMonkey(const MonkeyOptions& options) {
    std::set<std::string> screens;
    int findings = 0;
    for (int game = 0; game < options.seeds; ++game) {
        if (!playSeed(options.seed + game, options.frames, screens)) ++findings;
    }
    fmt::print("monkey: {} games of {} frames, {} with a finding\nreached:", options.seeds, options.frames,
               findings);
    for (const std::string& screen : screens) fmt::print(" {}", screen);
    fmt::print("\n");
    return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace skyrend::lab
