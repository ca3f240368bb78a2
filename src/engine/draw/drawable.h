#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace skyrend {

class Painter;

/// What a drawable takes over from the objects above it.
struct DrawContext {
    Transform toScreen;      ///< from the object's own units to pixels from the bottom-left corner
    Transform rootToScreen;  ///< the same from world (or interface) units
    Vec2 size{};             ///< of the object's rectangle
    float opacity = 1;
    Color ink = kWhite;  ///< what reads well on the nearest face beneath

    Color faded(Color color) const { return color.withAlpha(color.a * opacity); }
};

/// A component that shows something while it is live.
class Drawable : public Component {
public:
    /// In the world, higher layers are drawn over lower ones.
    int layer = 0;
    /// The order within a layer. Things of one picture that share a sublayer are drawn in one batch.
    int sublayer = 0;

    /// In the world, the shadows of a layer lie under everything else in it.
    virtual void drawShadow(Painter& /*painter*/, const DrawContext& /*context*/) const {}
    /// In the interface, changes to the context reach the object's later drawables and its children.
    virtual void draw(Painter& painter, DrawContext& context) = 0;
};

}  // namespace skyrend
