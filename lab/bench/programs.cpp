#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "lab/bench/bench.h"
#include "lab/bench/report.h"
#include "platform/posix/asset_folder.h"

namespace skyrend::lab {
namespace {

// A script ends with this status when a tool that it needs is not installed.
constexpr int kToolMissing = 77;

/// Runs one of the lab's scripts, which print their own figures, on the folder of this program.
void runScript(Report& report, std::string_view name) {
    std::string script = platform::findAssetFolder() / ".." / "lab" / name;
    std::string build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::vector<char*> arguments{script.data(), build.data(), nullptr};

    std::fflush(stdout);
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, script.c_str(), nullptr, nullptr, arguments.data(), environ) == 0) {
        waitpid(child, &status, 0);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kToolMissing) return;
    if (status != 0) report.fail(name);
}

}  // namespace

void benchWindow(Report& report) {
    runScript(report, "bench/window.sh");
}

void benchServer(Report& report) {
    runScript(report, "server_bench/bench.sh");
}

}  // namespace skyrend::lab
