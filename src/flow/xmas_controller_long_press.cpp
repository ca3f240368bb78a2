/*
 * Repeats the press callback from pointer down until the pointer lifts or leaves, then calls the
 * release callback once for that event.
 */
#include "flow/xmas_controller_long_press.h"

#include "platform/log.h"

namespace skyrend {

void XmasControllerLongPress::onPointerDown(const PointerEvent& event) {
    Button::onPointerDown(event);
    isPointerDown = true;
    // An empty std::function throws when called, so both callbacks must be set before the first
    // press.
    onLongPress();
}

void XmasControllerLongPress::onPointerUp(const PointerEvent& event) {
    Button::onPointerUp(event);
    isPointerDown = false;
    onRelease();
}

void XmasControllerLongPress::onUpdate() {
    if (!isPointerDown) return;
    onLongPress();
    platform::log(isLeft ? "isLeft" : "isRight");
}

}  // namespace skyrend
