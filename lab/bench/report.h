/*
 * Gives the benchmarks their stopwatch and their verdict: millisecondsOf times a piece of work,
 * and Report prints the figure and keeps any miss for the exit status.
 */
#pragma once

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <string_view>

namespace skyrend::lab {

/// Prints figures beside their budgets and remembers a miss.
class Report {
public:
    void atMost(std::string_view what, double figure, double budget) {
        // A figure equal to its budget passes, while a NaN compares false and counts as missed.
        const bool met = figure <= budget;
        fmt::print("{:<44} {:9.2f}   budget <= {:<5} {}\n", what, figure, budget, met ? "ok" : "MISSED");
        std::fflush(stdout);
        missed_ |= !met;
    }
    void fail(std::string_view what) {
        fmt::print("{:<72} MISSED\n", what);
        missed_ = true;
    }

    bool missed() const { return missed_; }

private:
    bool missed_ = false;
};

template <class Work>
double millisecondsOf(Work work) {
    // A steady clock never jumps when the system time is adjusted.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace skyrend::lab
