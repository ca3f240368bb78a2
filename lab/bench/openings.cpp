/*
 * Plays the tour of the screens with an OpeningWatch running its frames, then holds the worst
 * frame of each screen against 50 ms. A nonzero result from the tour is a miss too.
 */
#include "lab/bench/bench.h"
#include "lab/bench/opening_watch.h"
#include "lab/bench/report.h"
#include "lab/tour/tour.h"

namespace skyrend::lab {
namespace {

constexpr double kBudget = 50;

}  // namespace

void benchOpenings(Report& report) {
    OpeningWatch watch;
    if (runTour({.runFrame = [&](Engine& engine, float seconds) { watch.frame(engine, seconds); }}) != 0) {
        report.fail("the tour of the screens");
    }
    for (const auto& [screen, took] : watch.worst)
        report.atMost("opening " + screen + ", worst ms", took, kBudget);
}

}  // namespace skyrend::lab
