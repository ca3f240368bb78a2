#pragma once

#include <deque>

#include "engine/draw/drawable.h"

namespace skyrend {

/// A ribbon along the way that its object has come. Widths are in world units.
class Trail : public Drawable {
public:
    float lifetime = 1;
    float startWidth = 0.1F;
    float endWidth = 0;
    Color startColor = kWhite;
    Color endColor = kWhite.withAlpha(0);

    void clear() { marks_.clear(); }
    void draw(Painter& painter, DrawContext& context) override;

private:
    struct Mark {
        Vec2 at;
        double time;
    };

    void onHide() override { clear(); }
    void onLateUpdate() override;

    std::deque<Mark> marks_;
};

}  // namespace skyrend
