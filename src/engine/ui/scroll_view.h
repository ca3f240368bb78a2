#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/ui/axis.h"
#include "engine/ui/pointer_target.h"

namespace skyrend {

/// A clipped window on a larger content object, which follows a drag, coasts, and springs back from its ends.
class ScrollView : public PointerTarget {
public:
    /// `content` is a child of the view, anchored at its centre.
    ScrollView(Axis axis, Object& content) : axis(axis), content(content) {}

    Axis axis;
    Handle<Object> content;
    Vec2 velocity{};
    bool movesByItself = true;  ///< off when a carousel takes over on release
    std::function<void()> whenDragBegins, whenDragged, whenDragEnds;

    /// Adds a row from a template below the others of a vertical list.
    Object& addRow(const Template& row, float height);
    void clearRows();
    /// Scrolls at once so that the row is as near the middle as the ends allow.
    void reveal(const Object& row);

    bool takesDrags() const override { return true; }
    void onPointerDown(const PointerEvent& /*event*/) override { velocity = {}; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

private:
    void onCreate() override { object().clipsChildren = true; }
    void onHide() override { dragging_ = false; }
    void onUpdate() override;

    int along() const { return componentOf(axis); }
    float withinEnds(float position) const;

    bool dragging_ = false;
    float draggedThisFrame_ = 0;
};

}  // namespace skyrend
