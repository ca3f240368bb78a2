#pragma once

#include <optional>

#include "platform/bitmap.h"
#include "platform/input.h"
#include "platform/sdl/sdl_support.h"

namespace skyrend::platform {

/// Turns a window's events into touches on the game's screen.
class SdlInput final : public Input {
public:
    SdlInput(SDL_Window& window, PixelSize screen);

    std::vector<InputEvent> poll() override;

private:
    /// SDL's name for a finger, which is unique only on its own device.
    using FingerId = std::pair<SDL_TouchID, SDL_FingerID>;

    struct Touch {
        FingerId id;
        InputEvent latest;
    };

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(InputEvent::Kind kind, Uint32 device, int x, int y);
    void handleFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& event);
    void track(InputEvent::Kind kind, FingerId id, SDL_FPoint inWindow);
    void setFocused(bool focused);
    int unusedFinger() const;
    PixelSize windowSize() const;

    SDL_Window& window_;
    PixelSize screen_;
    bool focused_ = true;
    std::vector<Touch> touches_;
    std::vector<InputEvent> events_;
};

}  // namespace skyrend::platform
