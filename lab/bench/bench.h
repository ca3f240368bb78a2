#pragma once

#include <string>

namespace skyrend::lab {

class Report;

/// Runs the one benchmark of that name, or all when it is empty, and returns the program's exit status.
int runBench(const std::string& only);

void benchMemory(Report& report);
void benchFrames(Report& report);
void benchOpenings(Report& report);
/// The longest frame while a board takes in a reply that is far too big.
void benchBoards(Report& report);
/// These two measure the programs that were built beside this one.
void benchWindow(Report& report);
void benchServer(Report& report);

}  // namespace skyrend::lab
