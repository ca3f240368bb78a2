#include "flow/sky_layers.h"

#include <cmath>

#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kParallax = 0.5F;

}  // namespace

void SkyLayers::draw(Painter& painter, DrawContext& /*context*/) {
    if (!picture.empty()) drawTiles(painter);
    if (!gradient) return;
    if (!picture.empty()) return painter.gradient(painter.screen(), *gradient, gradient->withAlpha(0));

    // Over a plain sky the haze is mixed beforehand, which spares blending a whole screen.
    const Color plain = engine().camera().background.withAlpha(1);
    painter.gradient(painter.screen(), blend(plain, *gradient, gradient->a).withAlpha(1), plain);
}

// Tiles are as wide as the screen and lie on whole pixels, which keeps their seams shut.
void SkyLayers::drawTiles(Painter& painter) const {
    const Camera& camera = engine().camera();
    const Vec2 screen = painter.screen().size();
    const float side = screen.x;
    const Sheet& tile = painter.textures().picture(picture, Vec2{side});
    const Vec2 travelled =
        (camera.position + camera.shake) * camera.pixelsPerUnit() * kParallax + offset * side;
    const Vec2 first = side / 2 - glm::round(glm::mod(travelled, side));
    const glm::ivec2 count = glm::ceil((screen - first) / side + 0.5F);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            painter.stamp(tile, {first + Vec2{column, row} * side}, Vec2{side}, pictureColor, Blend::opaque);
        }
    }
}

}  // namespace skyrend
