/*
 * Draws a picture and its shadow through the Painter, in the place, scale and opacity that the
 * context hands down.
 */
#include "engine/draw/sprite.h"

#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr Color kShadow = rgb(0x06122B, 0.24F);

}  // namespace

bool Sprite::isInView() const {
    const Transform place = object().worldTransform();
    const Vec2 along = glm::abs(heading(place.rotation));
    // The upright box around the turned sprite: 4 by 2 turned a quarter becomes 2 by 4.
    const Vec2 extent{along.y * size.x + along.x * size.y, along.x * size.x + along.y * size.y};
    return engine().camera().view().overlaps(Rect::around(place.position, extent * place.scale));
}

void Sprite::draw(Painter& painter, DrawContext& context) {
    if (picture.empty()) return;
    painter.picture(picture, context.toScreen, size, context.faded(color), blend);
}

void Sprite::drawShadow(Painter& painter, const DrawContext& context) const {
    if (picture.empty() || shadowOffset == Vec2{}) return;
    Transform below = context.toScreen;
    // Only the root's scale is applied, so the shadow falls the same way however the sprite is
    // turned.
    below.position += shadowOffset * context.rootToScreen.scale;
    painter.pictureShadow(picture, below, size, context.faded(kShadow.withAlpha(kShadow.a * color.a)));
}

}  // namespace skyrend
