#pragma once

#include "engine/draw/drawable.h"

namespace skyrend {

/// A flickering beam through its object, fore and aft, in the object's own units.
class LaserBeam : public Drawable {
public:
    LaserBeam(float ahead, float behind) : ahead_(ahead), behind_(behind) {}

    void draw(Painter& painter, DrawContext& context) override;

private:
    float ahead_;
    float behind_;
};

}  // namespace skyrend
