#pragma once

#include "engine/core/object.h"
#include "engine/ui/axis.h"

namespace skyrend {

/// Lines up its object's active children, downwards or to the right, and makes the object just long enough
/// for them; with none it is invisible. Whatever stretches along the axis keeps its own place and length.
class Stack : public Component {
public:
    Stack(Axis axis, float gap, float padding = 0) : axis_(axis), gap_(gap), padding_(padding) {}

private:
    void onLateUpdate() override { arrange(); }

    /// Returns whether there was anything to line up.
    bool arrange() const;

    Axis axis_;
    float gap_;
    float padding_;
};

}  // namespace skyrend
