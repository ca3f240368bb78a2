#include <malloc.h>

#include <fstream>

#include "flow/score_handler.h"
#include "lab/bench/bench.h"
#include "lab/bench/memory_stretch.h"
#include "lab/bench/report.h"
#include "lab/pilot/pilot.h"
#include "lab/pilot/take_off.h"
#include "platform/sdl/sdl_backends.h"

namespace skyrend::lab {
namespace {

constexpr int kLevel = 30;
constexpr double kMinute = 60;
// Around minute 15, when every screen and picture has been seen, and around minute 60.
constexpr double kSettledFrom = 13 * kMinute, kSettledTo = 17 * kMinute;
constexpr double kLateFrom = 58 * kMinute, kLateTo = 62 * kMinute;
constexpr double kSecondsBetweenReadings = 5;
constexpr float kSecondsBetweenPictures = 0.5F;
constexpr double kBytesPerMebibyte = 1024.0 * 1024.0;

/// A line of the kernel's account of this process, such as "VmRSS:", in MiB.
double mebibytes(std::string_view name) {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != name;) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

MemoryReading readMemory() {
    const struct mallinfo2 heap = mallinfo2();
    return {mebibytes("VmRSS:"), static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMebibyte};
}

double emptyWindow() {
    const auto graphics = platform::makeOffscreenGraphics(GameSetup{}.size);
    graphics->clear({});
    graphics->present();
    return mebibytes("VmRSS:");
}

/// Plays career run after career run, and draws often enough to need every picture and text. Reads the
/// memory every few seconds while the stretch lasts.
void playThrough(GameDriver& game, MemoryStretch& stretch) {
    Pilot pilot{game};
    double nextReading = 0;
    for (double now = 0; !stretch.isOver(now); now = game.engine().time().realNow) {
        if (now >= nextReading) {
            stretch.offer(now, readMemory());
            nextReading = now + kSecondsBetweenReadings;
        }
        pilot.flyUntil([] { return false; }, kSecondsBetweenPictures);
        game.engine().present();
        for (const char* onward : {"CareerDisplay/levelUp", "ContinueOffer/decline", "Results/ok",
                                   "Results/play", "Results/retry", "Briefing/play", "MainMenu/play"}) {
            if (!game.canTap(onward)) continue;
            game.tap(onward);
            break;
        }
    }
}

}  // namespace

void benchMemory(Report& report) {
    constexpr int kFewestRuns = 10;
    const double empty = emptyWindow();
    GameSetup setup = seasonedPlayer(kLevel);
    setup.draws = true;
    GameDriver game{setup};

    MemoryStretch settled{kSettledFrom, kSettledTo};
    playThrough(game, settled);
    MemoryStretch late{kLateFrom, kLateTo};
    playThrough(game, late);
    if (ScoreHandler::instance->numberOfGames < kFewestRuns) report.fail("the hour of play got stuck");
    report.atMost("peak memory above an empty window, MiB", mebibytes("VmHWM:") - empty, 64);
    const MemoryReading grown = growth(settled, late);
    report.atMost("growth from minute 15 to 60, medians, MiB", grown.resident, 2);
    // What the game itself holds on to: a leak shows here, however the heap lays it out.
    report.atMost("growth of the live heap alone, MiB", grown.live, 1);
}

}  // namespace skyrend::lab
