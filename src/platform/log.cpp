#include "platform/log.h"

#include <fmt/core.h>

namespace skyrend::platform {
namespace {

bool isVerbose = false;

}  // namespace

void setVerbose(bool verbose) {
    isVerbose = verbose;
}

void log(std::string_view line) {
    if (isVerbose) fmt::print(stderr, "{}\n", line);
}

void warn(std::string_view line) {
    fmt::print(stderr, "skyrend: {}\n", line);
}

}  // namespace skyrend::platform
