/*
 * Runs the benchmarks of a fixed table in its order, either the one whose name matches or the
 * whole table when no name is given. They share a single Report, so one miss decides the exit
 * status, however many later figures pass.
 */
#include "lab/bench/bench.h"

#include <array>
#include <cstdlib>

#include "lab/bench/report.h"

namespace skyrend::lab {
namespace {

struct Benchmark {
    std::string_view name;
    void (*run)(Report&);
};

// Memory comes first, while the process has done nothing else.
constexpr std::array<Benchmark, 6> kBenchmarks{{{"memory", benchMemory},
                                                {"frames", benchFrames},
                                                {"openings", benchOpenings},
                                                {"boards", benchBoards},
                                                {"window", benchWindow},
                                                {"server", benchServer}}};

}  // namespace

int runBench(const std::string& only) {
#ifndef NDEBUG
    fmt::print("The budgets are meant for the release build.\n");
#endif
    Report report;
    for (const auto& [name, run] : kBenchmarks) {
        // A miss doesn't stop the loop: the remaining benchmarks still run and print their
        // figures.
        if (only.empty() || only == name) run(report);
    }
    return report.missed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace skyrend::lab
