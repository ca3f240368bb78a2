/*
 * Opens the portrait window and holds what draws in it and what reads its input. The constructor
 * picks a video driver and sets SDL's hints, then builds State, whose members start the video
 * subsystem, the window, the graphics and the input in that order. The window stays hidden until
 * its minimum size is set.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/sdl/sdl_graphics.h"
#include "platform/sdl/sdl_input.h"

namespace skyrend::platform {
namespace {

constexpr PixelSize kProportions{9, 16};
constexpr int kUsualDisplayHeight = 1080;
constexpr double kShareOfDisplay = 0.9;  // leaves room for the title bar

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Left to itself, SDL falls back to a driver that shows nothing, and the game would run unseen.
void chooseVideoDriver() {
    if (isSet("SDL_VIDEODRIVER")) return;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        throw std::runtime_error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // SDL tries the listed drivers in order, so X11 comes first and Wayland serves when X11 cannot
    // start.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
}

PixelSize sizeForDisplay() {
    SDL_Rect room{0, 0, kUsualDisplayHeight, kUsualDisplayHeight};
    SDL_GetDisplayUsableBounds(0, &room);
    // The size is a whole number of 9 by 16 units, which keeps the proportions exact: 1920 by 1080
    // usable pixels give min(213, 972 / 16 = 60), a window of 540 by 960.
    const int unit = std::min(room.w / kProportions.width,
                              static_cast<int>(room.h * kShareOfDisplay) / kProportions.height);
    return {unit * kProportions.width, unit * kProportions.height};
}

WindowHandle openWindow(const std::string& title, PixelSize size) {
    WindowHandle window{
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)};
    if (!window) throwSdlError("cannot open a window");
    return window;
}

}  // namespace

struct Window::State {
    State(const std::string& title, std::optional<PixelSize> screenSize)
        : window(openWindow(title, screenSize.value_or(sizeForDisplay()))),
          graphics(*window, screenSize, SDL_RENDERER_PRESENTVSYNC),
          input(*window, graphics.screenSize()) {}

    // Must stay the first member: members are built in order and destroyed in reverse, and SDL's
    // video has to run before the display is measured and until the window is gone.
    SdlSubsystem video{SDL_INIT_VIDEO};
    WindowHandle window;
    SdlGraphics graphics;
    SdlInput input;
};

Window::Window(const std::string& title, std::optional<PixelSize> screenSize) {
    chooseVideoDriver();
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    state_ = std::make_unique<State>(title, screenSize);
    SDL_SetWindowMinimumSize(state_->window.get(), kSmallest.width, kSmallest.height);
    SDL_ShowWindow(state_->window.get());
}

Window::~Window() = default;

Graphics& Window::graphics() {
    return state_->graphics;
}

Input& Window::input() {
    return state_->input;
}

void Window::setIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(state_->window.get(), surfaceOver(icon).get());
}

bool Window::minimised() const {
    return (SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::waitForInput(std::chrono::milliseconds limit) {
    // With a null event SDL only waits; what arrives stays in the queue to be polled.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

}  // namespace skyrend::platform
