#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace skyrend {

struct PointerEvent {
    int finger = 0;
    Vec2 position{};  ///< pixels from the bottom-left corner of the screen
    Vec2 movement{};  ///< interface units since this finger's last event
};

/// Takes the touches that come down on its object's rectangle. A plain one only keeps them from
/// whatever lies beneath, as a panel does.
class PointerTarget : public Component {
public:
    float reach = 0;  ///< how far beyond the rectangle it still takes them

    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    /// The press is over: lifted, or turned into a drag of something above.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    /// The finger has slid off the rectangle.
    virtual void onPointerExit(const PointerEvent& /*event*/) {}
    /// The finger was lifted where it had come down.
    virtual void onPointerClick() {}

    /// A target that says yes gets the drags that begin on it or on anything under it in the tree.
    virtual bool takesDrags() const { return false; }
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace skyrend
