/*
 * Follows one finger from press to release and measures its horizontal movement each frame. While
 * the finger stays down, that movement is also the speed; once it lifts, the last speed shrinks
 * frame by frame to zero.
 */
#include "shop/scroll_handler.h"

#include <cmath>

#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kLossPerFrame = 3;
constexpr float kStopsBelow = 5;

}  // namespace

void ScrollHandler::onPointerDown(const PointerEvent& event) {
    // The first finger down keeps the scroll; later ones are ignored until it lifts.
    if (!finger_) finger_ = event.finger;
}

void ScrollHandler::onPointerUp(const PointerEvent& event) {
    if (finger_ == event.finger) finger_.reset();
}

void ScrollHandler::onUpdate() {
    slowDown();
    const std::optional<float> x = fingerX();
    if (x) {
        // The first frame of a touch has no earlier position to compare with, so it counts as no
        // movement.
        positionVariation = isScrolling ? *x - previousMousePosition : 0;
        if (isScrolling) scrollPower = positionVariation;
        previousMousePosition = *x;
    }
    isScrolling = x.has_value();
}

void ScrollHandler::onHide() {
    finger_.reset();
    isScrolling = false;
    scrollPower = 0;
}

void ScrollHandler::slowDown() {
    if (scrollPower == 0) return;
    scrollPower -= std::copysign(kLossPerFrame, scrollPower);
    // A speed of 9 goes to 6, then to 3, which is under the limit and becomes 0. Without this cut
    // the fixed loss would step past zero and swing back and forth.
    if (std::abs(std::nearbyint(scrollPower)) < kStopsBelow) scrollPower = 0;
}

std::optional<float> ScrollHandler::fingerX() const {
    for (const Touch& touch : engine().touches().down) {
        if (touch.finger == finger_) return engine().screenToInterface(touch.position).x * kPixelsPerUnit;
    }
    return std::nullopt;
}

}  // namespace skyrend
