#pragma once

#include <string>
#include <utility>

#include "engine/draw/drawable.h"
#include "platform/graphics.h"

namespace skyrend {

/// A picture centred on its object, as large as fits `size` in the object's own units.
class Sprite : public Drawable {
public:
    Sprite(std::string picture, Vec2 size, int layer = 0) : picture(std::move(picture)), size(size) {
        this->layer = layer;
    }

    std::string picture;  ///< such as "field/coin"; empty draws nothing
    Vec2 size;
    Color color = kWhite;
    platform::Blend blend = platform::Blend::alpha;
    Vec2 shadowOffset{};  ///< in world (or interface) units; no shadow when zero

    /// Whether any of a sprite in the world is within the camera's view.
    bool isInView() const;
    void drawShadow(Painter& painter, const DrawContext& context) const override;
    void draw(Painter& painter, DrawContext& context) override;
};

}  // namespace skyrend
