#pragma once

#include <string_view>

namespace skyrend::platform {

void setVerbose(bool verbose);

/// A diagnostic line, written only when the program was asked to be verbose.
void log(std::string_view line);

/// Something the player should know about, always written to the standard error stream.
void warn(std::string_view line);

}  // namespace skyrend::platform
