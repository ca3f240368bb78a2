#include "platform/log.h"

#include <cstdio>

namespace skyrend::platform {
namespace {

bool isVerbose = false;

// Unlike fmt::print this does not throw, since the log may lie on the very disk that is reported full.
void writeLine(const char* prefix, std::string_view line) {
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void setVerbose(bool verbose) {
    isVerbose = verbose;
}

void log(std::string_view line) {
    if (isVerbose) writeLine("", line);
}

void warn(std::string_view line) {
    writeLine("skyrend: ", line);
}

}  // namespace skyrend::platform
