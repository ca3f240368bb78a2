#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/handle.h"

namespace skyrend::platform {

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;

/// Throws std::runtime_error with what went wrong and SDL's reason for it.
[[noreturn]] void throwSdlError(std::string_view what);

/// A surface for SDL to read the bitmap through; it must not outlive the bitmap.
SurfaceHandle surfaceOver(const Bitmap& bitmap);

/// Keeps one of SDL's subsystems running. Throws std::runtime_error if it cannot start.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 flag_;
};

}  // namespace skyrend::platform
