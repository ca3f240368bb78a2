/*
 * Walks the children once per call, keeping a running length from the leading edge; nested stacks
 * are arranged first, so their sizes are current when added.
 */
#include "engine/ui/stack.h"

namespace skyrend {

bool Stack::arrange() const {
    const int along = componentOf(axis_);
    const float onward = axis_ == Axis::horizontal ? 1 : -1;
    bool filled = false;
    float length = padding_;
    for (const auto& child : object().children()) {
        if (!child->isActive() || child->stretch[along] > 0) continue;
        if (const auto* inner = child->get<Stack>(); inner && !inner->arrange()) continue;
        if (filled) length += gap_;
        filled = true;
        child->anchor[along] = -onward / 2;
        // With padding 10, a first child 40 long is centred at 30, or -30 downwards.
        child->position[along] = onward * (length + child->size[along] / 2);
        length += child->size[along];
    }
    if (object().stretch[along] == 0) object().size[along] = filled ? length + padding_ : 0;
    object().opacity = filled ? 1 : 0;
    return filled;
}

}  // namespace skyrend
