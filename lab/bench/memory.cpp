#include <fstream>

#include "flow/score_handler.h"
#include "lab/bench/bench.h"
#include "lab/bench/report.h"
#include "lab/pilot/pilot.h"
#include "lab/pilot/take_off.h"
#include "platform/sdl/sdl_backends.h"

namespace skyrend::lab {
namespace {

constexpr int kLevel = 30;
constexpr double kSettledSeconds = 15 * 60;
constexpr double kHourSeconds = 60 * 60;
constexpr float kSecondsBetweenPictures = 0.5F;

/// A line of the kernel's account of this process, such as "VmRSS:", in MiB.
double mebibytes(std::string_view name) {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != name;) continue;
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

double emptyWindow() {
    const auto graphics = platform::makeOffscreenGraphics(GameSetup{}.size);
    graphics->clear({});
    graphics->present();
    return mebibytes("VmRSS:");
}

/// Plays career run after career run, and draws often enough to need every picture and text.
void playUntil(GameDriver& game, double realSeconds) {
    Pilot pilot{game};
    while (game.engine().time().realNow < realSeconds) {
        pilot.flyUntil([] { return false; }, kSecondsBetweenPictures);
        game.engine().frame(0, true);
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

    playUntil(game, kSettledSeconds);
    const double settled = mebibytes("VmRSS:");
    playUntil(game, kHourSeconds);
    if (ScoreHandler::instance->numberOfGames < kFewestRuns) report.fail("the hour of play got stuck");
    report.atMost("peak memory above an empty window, MiB", mebibytes("VmHWM:") - empty, 64);
    report.atMost("growth from minute 15 to 60 of play, MiB", mebibytes("VmRSS:") - settled, 2);
}

}  // namespace skyrend::lab
