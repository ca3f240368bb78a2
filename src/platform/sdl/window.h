#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/bitmap.h"

namespace skyrend::platform {

class Graphics;
class Input;

/// The game's portrait window: what is drawn in it and what the player does in it.
class Window {
public:
    static constexpr PixelSize kSmallest{180, 320};

    /// Without a size, it is as tall as suits the display. Throws std::runtime_error if there is no display.
    Window(const std::string& title, std::optional<PixelSize> screenSize);
    ~Window();

    Graphics& graphics();
    Input& input();

    void setIcon(const Bitmap& icon);
    bool minimised() const;
    /// Sleeps until there is input to poll, or for `limit` at most.
    void waitForInput(std::chrono::milliseconds limit);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace skyrend::platform
