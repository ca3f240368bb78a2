#include "platform/sdl/sdl_backends.h"
#include "platform/sdl/sdl_graphics.h"

namespace skyrend::platform {
namespace {

/// A window of SDL's "offscreen" driver, which reaches OpenGL through EGL with no display server.
struct UnseenWindow {
    explicit UnseenWindow(PixelSize size)
        : window(SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_HIDDEN)) {
        if (!window) throwSdlError("cannot draw off screen");
    }

    SdlSubsystem video{SDL_INIT_VIDEO};
    WindowHandle window;
};

/// The window is a base so that it is made before the renderer and outlives it.
class OffscreenGraphics final : UnseenWindow, public SdlGraphics {
public:
    explicit OffscreenGraphics(PixelSize size) : UnseenWindow(size), SdlGraphics(*window, size, 0) {}

    /// Nothing is shown, but reading a pixel back waits for the drawing to finish, as showing it would.
    void present() override {
        const SDL_Rect corner{0, 0, 1, 1};
        Rgba pixel;
        SDL_RenderReadPixels(SDL_GetRenderer(window.get()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                             sizeof pixel);
    }
};

}  // namespace

std::unique_ptr<Graphics> makeOffscreenGraphics(PixelSize size) {
#ifdef __SANITIZE_ADDRESS__
    // Mesa is unloaded without freeing its memory, which would be reported as leaks of ours.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    return std::make_unique<OffscreenGraphics>(size);
}

}  // namespace skyrend::platform
