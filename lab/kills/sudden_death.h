#pragma once

#include <chrono>
#include <filesystem>

// Ways for a process to have SIGKILL sent to itself.
namespace skyrend::lab {

void killSelfAfter(std::chrono::nanoseconds delay);
/// Straight after that many more writes to files in the folder.
void killSelfAfterWrites(const std::filesystem::path& folder, int writes);

}  // namespace skyrend::lab
