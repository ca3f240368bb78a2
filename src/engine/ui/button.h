#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"

namespace skyrend {

/// Calls `onClick` when tapped. It sinks while pressed and pales while it cannot be used.
class Button : public PointerTarget {
public:
    std::function<void()> onClick;
    bool interactable = true;
    bool actsOnPress = false;  ///< for controls of play, where waiting for the lift would cost a life
    /// While it cannot be used only its face pales, so that the words on it still say what it would do.
    bool keepsWordsReadable = false;

    /// The face on the same object.
    Image& image() const;
    /// A finger is on it and has not slid off.
    bool isPressed() const { return pressed_; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& /*event*/) override { pressed_ = false; }
    void onPointerExit(const PointerEvent& /*event*/) override { pressed_ = false; }
    void onPointerClick() override;

    /// Applies the pressed or disabled state to the drawing of the button and all on it.
    void pose(DrawContext& context) const;

private:
    void onHide() override { pressed_ = false; }
    void click() const;

    bool pressed_ = false;
};

}  // namespace skyrend
