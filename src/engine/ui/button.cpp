/*
 * Pointer events set a pressed flag and run the callback, on the press or on the click but not on
 * both, and the flag then changes how the button is drawn.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"

namespace skyrend {
namespace {

constexpr float kPressedScale = 0.94F;
constexpr float kDisabledOpacity = 0.45F;

}  // namespace

Image& Button::image() const {
    return *Handle<Image>{object().get<Image>()};
}

void Button::onPointerDown(const PointerEvent& /*event*/) {
    pressed_ = interactable;
    if (actsOnPress) click();
}

void Button::onPointerClick() {
    if (!actsOnPress) click();
}

void Button::click() const {
    if (!interactable || !onClick) return;
    const auto action = onClick;  // a copy, since it may rebind the button
    action();
}

void Button::pose(DrawContext& context) const {
    if (!interactable) {
        // Multiplied in, so a fade already under way still shows: 0.8 becomes 0.36.
        context.opacity *= kDisabledOpacity;
    } else if (pressed_) {
        context.toScreen.scale *= kPressedScale;
    }
}

}  // namespace skyrend
