#include "platform/sdl/sdl_support.h"

#include <fmt/core.h>

#include <climits>
#include <stdexcept>

namespace skyrend::platform {

void throwSdlError(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SurfaceHandle surfaceOver(const Bitmap& bitmap) {
    constexpr int kBytes = sizeof(Rgba);
    return SurfaceHandle{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(bitmap.pixels.data()), bitmap.size.width, bitmap.size.height, kBytes * CHAR_BIT,
        bitmap.size.width * kBytes, SDL_PIXELFORMAT_RGBA32)};
}

SdlSubsystem::SdlSubsystem(Uint32 flag) : flag_(flag) {
    // What Ctrl-C means is for each program to say; SDL would turn it into an event that a tool never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(flag) != 0) {
        throwSdlError(flag == SDL_INIT_VIDEO ? "cannot open the display" : "cannot open the sound device");
    }
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flag_);
}

}  // namespace skyrend::platform

#ifdef __SANITIZE_ADDRESS__
// Where a display is named but no session bus runs, the D-Bus library that SDL loads loses a buffer.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
