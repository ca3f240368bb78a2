/*
 * Paints a rectangle from the first source it has: an uploaded photo, then a panel when no picture
 * is named, then the picture. A panel leaves its ink in the shared context, where a picture drawn
 * later with that context can take it as its tint. A picture's sheet is made for the resting scale
 * and reused while the zoom stays near 1.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"

namespace skyrend {
namespace {

constexpr Color kShadow = rgb(0x06122B, 0.28F);
constexpr float kLargestTurningSheet = 512;

void drawPicture(Painter& painter, const DrawContext& context, const std::string& name, Color color) {
    const Transform& place = context.toScreen;
    const float restingScale = context.rootToScreen.scale;
    // A square with the diagonal as its side holds the picture however it is turned: 30 by 40
    // gives 50.
    if (color.a <= 0 ||
        !painter.reaches(Rect::around(place.position, Vec2{glm::length(context.size) * place.scale}))) {
        return;
    }
    // One sheet serves at rest and through the small swells of a press or an entrance.
    const float zoom = place.scale / restingScale;
    if (zoom < 0.75F || zoom > 1.3F) return painter.picture(name, place, context.size, color);

    // What turns, such as rays of light, is soft and may be large: it need not be sharp to the pixel.
    const float side = std::max(context.size.x, context.size.y) * restingScale;
    // At a resting scale of 2, a turning picture 512 units long would need 1024 pixels, so its
    // density halves to 1.
    const float density =
        restingScale * (place.rotation == 0 ? 1 : std::min(1.0F, kLargestTurningSheet / side));
    const Sheet& sheet = painter.textures().picture(name, context.size * density);
    if (zoom == 1 && place.rotation == 0) return painter.blit(sheet, place.position, color);
    // Dividing by the density gives the size back in units, which `place` then scales.
    painter.stamp(sheet, place, sheet.size / density, color);
}

}  // namespace

void Image::setPhoto(std::shared_ptr<const platform::Bitmap> photo) {
    if (photo == photo_) return;
    photo_ = std::move(photo);
    // Without its sheet the next draw uploads the new photo.
    photoSheet_.reset();
}

void Image::draw(Painter& painter, DrawContext& context) {
    if (photo_) {
        if (!photoSheet_) photoSheet_ = std::make_shared<Sheet>(painter.textures().upload(*photo_));
        painter.stamp(*photoSheet_, context.toScreen, context.size, context.faded(kWhite));
    } else if (face.picture.empty()) {
        drawPanel(painter, context);
        context.ink = face.ink;
    } else {
        drawPicture(painter, context, face.picture,
                    context.faded(color * (takesInk ? context.ink : face.fill)));
    }
}

void Image::drawPanel(Painter& painter, const DrawContext& context) const {
    const float scale = context.toScreen.scale;
    const float radius = face.radius * scale;
    Rect area = Rect::around(context.toScreen.position, context.size * scale);

    if (face.shadow > 0) {
        const float blur = face.shadow * scale;
        const Rect below = Rect::around(area.centre() - Vec2{0, blur / 2}, area.size());
        painter.panelShadow(below, radius, blur, context.faded(kShadow.withAlpha(kShadow.a * color.a)));
    }
    if (face.lip > 0) {
        painter.panel(area, radius, context.faded(color * face.edge));
        // Raising the bottom edge leaves a strip of the first panel showing as the lip, and the
        // outline below follows the raised shape.
        area.min.y += face.lip * scale;
    }
    painter.panel(area, radius, context.faded(color * face.fill));
    if (face.outline > 0) painter.panel(area, radius, context.faded(color * face.edge), face.outline * scale);
}

}  // namespace skyrend
