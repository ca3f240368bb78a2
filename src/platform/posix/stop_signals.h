#pragma once

namespace skyrend::platform {

/// From now on SIGINT, SIGTERM and SIGHUP ask the program to stop; the same signal again ends it at once.
void catchStopSignals();

bool stopSignalled();

}  // namespace skyrend::platform
