#include "lab/kills/kills.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "flow/preference_keys.h"
#include "lab/kills/rehearsal.h"
#include "lab/kills/spree.h"
#include "lab/kills/sudden_death.h"
#include "support/game_driver.h"
#include "support/scratch_folder.h"

namespace skyrend::lab {
namespace {

using std::chrono::nanoseconds;

constexpr int kKillsPerSeed = 20;
/// In lengths of the rehearsed frame: the commit comes last, and a forked game runs slower.
constexpr float kLatest = 2.5F;

constexpr int kMostWrites = 8;

/// So long after the start of that frame, or so many writes into it, whichever comes first.
struct Moment {
    int frame;
    nanoseconds delay;
    int writes;
};

// Few frames write anything, so two kills in three are aimed at those that do.
Moment drawMoment(const Rehearsal& rehearsal, int kill, Random& random) {
    const int frame = kill % 3 == 0   ? random.pick(rehearsal.purchaseFrames)
                      : kill % 3 == 1 ? random.pick(rehearsal.savingFrames)
                                      : random.integer(0, static_cast<int>(rehearsal.frameLengths.size()));
    const nanoseconds length = rehearsal.frameLengths.at(frame);
    return {frame, std::chrono::ceil<nanoseconds>(length * random.number(0.01F, kLatest)),
            random.integer(1, kMostWrites + 1)};
}

// A frame that beats the timer waits for it, so the parent knows which frame was the last.
[[noreturn]] void playUntilKilled(std::uint64_t seed, const std::filesystem::path& folder, Moment moment) {
    try {
        playSpree(seed, folder, [&, frame = 0](Engine& engine, float seconds) mutable {
            if (frame++ < moment.frame) return engine.frame(seconds, false);
            killSelfAfterWrites(folder, moment.writes);
            killSelfAfter(moment.delay);
            engine.frame(seconds, false);
            pause();
        });
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::_Exit(EXIT_FAILURE);
}

void playAndKill(std::uint64_t seed, const std::filesystem::path& folder, Moment moment) {
    std::fflush(nullptr);
    const pid_t player = fork();
    if (player < 0) throw std::system_error(errno, std::generic_category(), "cannot start a game");
    if (player == 0) playUntilKilled(seed, folder, moment);
    int status = 0;
    waitpid(player, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw std::runtime_error("it ended by itself");
}

/// Whether the fatal frame's changes reached the disk. Throws unless all or none of them did.
bool checkRemains(const Rehearsal& rehearsal, const std::filesystem::path& folder, int frame) {
    const platform::PreferenceValues left = platform::PreferenceFile::read(folder / "preferences.db");
    const bool asBefore = left == rehearsal.storeAfter(frame);
    if (!asBefore && left != rehearsal.storeAfter(frame + 1)) {
        throw std::runtime_error("the store is neither as the frame found it nor as it would have left it");
    }
    const GameDriver restarted({.dataFolder = folder});
    if (restarted.coins() != std::get<int>(left.find(keys::kCoins)->second)) {
        throw std::runtime_error("the game starts again with other coins");
    }
    return !asBefore;
}

}  // namespace

int runKills(const KillOptions& options) {
    Random random{options.seed};
    std::optional<Rehearsal> rehearsal;
    int inSaves = 0;
    int inPurchases = 0;
    int stored = 0;
    int findings = 0;
    for (int kill = 0; kill < options.kills; ++kill) {
        if (kill % kKillsPerSeed == 0) rehearsal.emplace(options.seed + kill / kKillsPerSeed);
        const Moment moment = drawMoment(*rehearsal, kill, random);
        if (std::ranges::binary_search(rehearsal->savingFrames, moment.frame)) ++inSaves;
        if (std::ranges::binary_search(rehearsal->purchaseFrames, moment.frame)) ++inPurchases;
        try {
            const ScratchFolder folder;
            playAndKill(rehearsal->seed, folder.path(), moment);
            if (checkRemains(*rehearsal, folder.path(), moment.frame)) ++stored;
        } catch (const std::exception& error) {
            fmt::print(stderr, "seed {}, frame {}: {}\n", rehearsal->seed, moment.frame, error.what());
            ++findings;
        }
    }
    fmt::print("kills: {}, {} with a finding\n", options.kills, findings);
    fmt::print("{} fell in a frame that saves ({} of them purchases), and {} of those after its commit\n",
               inSaves, inPurchases, stored);
    return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace skyrend::lab
