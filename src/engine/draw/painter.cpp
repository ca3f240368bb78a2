/*
 * Turns stamps, pictures, gradients and panels into triangles and gathers them until the texture,
 * the blend or the clip changes, when flush hands them to the graphics. A frame runs from begin to
 * finish, and what is still queued is drawn only by that last flush. Callers count y upward from
 * the bottom; vertices and clips are flipped to count from the top as they are stored. Pictures
 * and panel discs come from the texture cache, whose sheets are asked for anew at each draw.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace skyrend {
namespace {

// A box takes 2 triangles, an octagon 6 and a hollowed octagon 16; the extra ones must spare more
// pixels than this to be used.
constexpr float kPixelsWorthCutting = 1000;    // about what four more triangles cost
constexpr float kPixelsWorthHollowing = 2500;  // and ten more
constexpr std::array<Vec2, 4> kWholeSheet{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

platform::Rgba toBytes(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(channel, 0.0F, 1.0F) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// By how much to enlarge a box to the next of a few fixed sizes, so that a picture that grows and shrinks
/// is not rasterised anew in every frame.
float enlargement(Vec2 box) {
    // The longer side is raised to the next power of two in steps of a third. A side of 110
    // becomes 128, a factor of about 1.16, and so does any side from 102 to 128. The factor stays
    // between 1 and about 1.26.
    constexpr float kStepsPerDoubling = 3;
    const float side = std::max({box.x, box.y, 1.0F});
    return std::exp2(std::ceil(std::log2(side) * kStepsPerDoubling) / kStepsPerDoubling) / side;
}

/// A square that holds the box however it is turned.
Rect boundsOf(const Transform& place, Vec2 box) {
    return Rect::around(place.position, Vec2{glm::length(box) * place.scale});
}

// Rounds the edges rather than the size, so areas that share an edge still meet without a gap or
// overlap.
Rect onPixels(const Rect& area) {
    return {glm::round(area.min), glm::round(area.max)};
}

// At most half the shorter side, so that opposite corners of a sliced panel never overlap.
int cornerOf(const Rect& area, float radius) {
    return static_cast<int>(std::max(0.0F, std::min({radius, area.size().x / 2, area.size().y / 2})));
}

}  // namespace

Painter::Painter(platform::Services& services)
    : graphics_(services.graphics),
      textures_(services),
      screenSize_(graphics_.screenSize().width, graphics_.screenSize().height) {}

void Painter::begin(Color background) {
    // This also moves the cache on to a new frame, so it must come before the frame's first sheet
    // is fetched.
    textures_.trim();
    setClip({});
    graphics_.clear(toBytes(background.withAlpha(1)));
}

void Painter::finish() {
    flush();
}

void Painter::setClip(std::optional<Rect> area) {
    // What is queued was meant for the old clip and has to be drawn under it.
    flush();
    clip_ = area;
    if (!area) return graphics_.setClip({});
    const Rect pixels = onPixels(*area);
    const glm::ivec2 size = pixels.size();
    // On a screen 800 pixels high, an area from y = 100 to 300 has its top edge at 800 - 300 = 500
    // from the top.
    graphics_.setClip(platform::PixelRect{static_cast<int>(pixels.min.x),
                                          static_cast<int>(screenSize_.y - pixels.max.y), size.x, size.y});
}

void Painter::quad(const Sheet* sheet, const std::array<Corner, 4>& corners, Blend blend) {
    // Joining may flush and empty the vertices, so the index of the first new one is read only
    // afterwards.
    joinBatch(sheet, blend);
    const int first = static_cast<int>(vertices_.size());
    for (const Corner& corner : corners) {
        vertices_.push_back(
            {corner.at.x, screenSize_.y - corner.at.y, toBytes(corner.color), corner.uv.x, corner.uv.y});
    }
    fillPolygon(first);
}

void Painter::stamp(const Sheet& sheet, const Transform& place, Vec2 size, Color color, Blend blend) {
    if (color.a <= 0 || !sheet.texture) return;
    // Half a unit along the object's upward axis, in pixels. From it, up and right reach from the
    // centre to the edges, which is why the corners below are found with a factor of 2: uv (1, 1)
    // lands on the centre + right - up.
    const Vec2 forward = rotated({0, place.scale / 2}, place.rotation);
    const Vec2 up = forward * size.y;
    const Vec2 right = Vec2{forward.y, -forward.x} * size.x;
    const Vec2 topLeft = place.position - right + up;

    joinBatch(&sheet, blend);
    const platform::Rgba tint = toBytes(color);
    const auto addCorners = [&](std::span<const Vec2> edge) {
        for (const Vec2 uv : edge) {
            const Vec2 at = topLeft + 2.0F * (right * uv.x - up * uv.y);
            vertices_.push_back({at.x, screenSize_.y - at.y, tint, uv.x, uv.y});
        }
    };

    const Outline& outline = sheet.outline;
    const float pixels = size.x * size.y * place.scale * place.scale;
    const int first = static_cast<int>(vertices_.size());
    // An opaque stamp fills its whole rectangle. Otherwise the hole is tried first: at 400 by 400
    // pixels, a hole share of 0.01 spares 1600, too few, while a corner share of 0.02 spares 3200,
    // so the octagon is used.
    if (blend == Blend::opaque) {
        addCorners(kWholeSheet);
    } else if (outline.holeShare * pixels > kPixelsWorthHollowing) {
        addCorners(outline.octagon);
        addCorners(outline.hole);
        return fillBand(first);
    } else if (outline.cornerShare * pixels > kPixelsWorthCutting) {
        addCorners(outline.octagon);
    } else {
        addCorners(outline.box);
    }
    fillPolygon(first);
}

void Painter::blit(const Sheet& sheet, Vec2 centre, Color color) {
    const Vec2 half = sheet.size / 2.0F;
    // Rounds the lower left corner, not the centre, as a sheet of odd size has its centre in the
    // middle of a pixel. A width of 5 centred at 10.2 starts at 8 and is centred at 10.5.
    stamp(sheet, {glm::round(centre - half) + half}, sheet.size, color);
}

void Painter::picture(std::string_view name, const Transform& place, Vec2 box, Color color, Blend blend) {
    if (color.a <= 0 || !reaches(boundsOf(place, box))) return;
    // Texture pixels per unit of the object. For a 50-unit square at scale 2, the 100 pixels on
    // screen become about 102 in the texture, and dividing by the density brings them back to
    // about 50 units.
    const float density = place.scale * enlargement(box * place.scale);
    const Sheet& sheet = textures_.picture(name, box * density);
    stamp(sheet, place, sheet.size / density, color, blend);
}

const Sheet& Painter::sheetFor(std::string_view name, const Transform& place, Vec2 box) {
    // The size must be worked out as in picture, since it is part of the cache's key; another size
    // would make a second texture.
    return textures_.picture(name, box * place.scale * enlargement(box * place.scale));
}

void Painter::pictureShadow(std::string_view name, const Transform& place, Vec2 box, Color color) {
    if (color.a <= 0 || !reaches(boundsOf(place, box))) return;
    const float density = place.scale * enlargement(box * place.scale) / 2;  // a blur needs little detail
    const Sheet& sheet = textures_.shadow(name, box * density);
    // The sheet's own size is used, not the box, so that the blurred margin extends beyond the
    // picture.
    stamp(sheet, place, sheet.size / density, color);
}

void Painter::gradient(const Rect& area, Color bottom, Color top) {
    const bool opaque = bottom.a >= 1 && top.a >= 1;
    quad(nullptr,
         {{{{area.min.x, area.max.y}, top},
           {area.max, top},
           {{area.max.x, area.min.y}, bottom},
           {area.min, bottom}}},
         opaque ? Blend::opaque : Blend::alpha);
}

void Painter::panel(const Rect& area, float radius, Color color, float outline) {
    if (color.a <= 0 || !reaches(area)) return;
    const Rect pixels = onPixels(area);
    const int rim = static_cast<int>(std::ceil(outline));
    // The rim must fit within the corner, since slicing stretches only the middle. Any outline
    // above 0 makes the rim at least 1, so an outline is never drawn as the plain fill below.
    const int corner = std::max(cornerOf(pixels, radius), rim);
    if (corner == 0) return gradient(pixels, color, color);
    slice(textures_.disc(corner, rim, 1), pixels, static_cast<float>(corner), color);
}

void Painter::panelShadow(const Rect& area, float radius, float blur, Color color) {
    const Rect pixels = onPixels(area.grown(blur));
    if (color.a <= 0 || !reaches(pixels)) return;
    // At least 1, because std::clamp on the next line needs an upper bound no smaller than its
    // lower one.
    const int corner = std::max(cornerOf(pixels, radius + 2 * blur), 1);
    const int softness = std::clamp(static_cast<int>(2 * blur), 1, corner);
    slice(textures_.disc(corner, 0, softness), pixels, static_cast<float>(corner), color);
}

// The sheet's corners go to the area's, and the two pixels between them are stretched over the rest.
void Painter::slice(const Sheet& sheet, const Rect& area, float corner, Color color) {
    const std::array xs{area.min.x, area.min.x + corner, area.max.x - corner, area.max.x};
    const std::array ys{area.max.y, area.max.y - corner, area.min.y + corner, area.min.y};
    // A corner of 10 on a sheet 22 wide takes 10 / 22 of it. The middle span reads the single
    // place 0.5, so stretching it adds no blur.
    const float edge = corner / sheet.size.x;
    const std::array<Vec2, 3> spans{{{0, edge}, {0.5F, 0.5F}, {1 - edge, 1}}};
    for (std::size_t row = 0; row < spans.size(); ++row) {
        for (std::size_t column = 0; column < spans.size(); ++column) {
            // An area just two corners wide or high has no middle, and its empty cells are
            // skipped.
            if (xs[column] >= xs[column + 1] || ys[row] <= ys[row + 1]) continue;
            const Vec2 u = spans[column];
            const Vec2 v = spans[row];
            quad(&sheet, {{{{xs[column], ys[row]}, color, {u.x, v.x}},
                           {{xs[column + 1], ys[row]}, color, {u.y, v.x}},
                           {{xs[column + 1], ys[row + 1]}, color, {u.y, v.y}},
                           {{xs[column], ys[row + 1]}, color, {u.x, v.y}}}});
        }
    }
}

void Painter::fillPolygon(int first) {
    // A fan around the first vertex: four corners give 0 1 2 and 0 2 3. It runs to the end of the
    // list, so it must be called before other vertices are added.
    for (int last = first + 2; last < static_cast<int>(vertices_.size()); ++last) {
        for (const int corner : {first, last - 1, last}) indices_.push_back(corner);
    }
}

void Painter::fillBand(int first) {
    const int sides = (static_cast<int>(vertices_.size()) - first) / 2;
    for (int side = 0; side < sides; ++side) {
        const int from = first + side;
        // The last side wraps to the first corner: with 8 sides, side 7 gives the triangles 7 0 8
        // and 7 8 15.
        const int to = first + (side + 1) % sides;
        for (const int corner : {from, to, to + sides, from, to + sides, from + sides})
            indices_.push_back(corner);
    }
}

void Painter::joinBatch(const Sheet* sheet, Blend blend) {
    const platform::Texture* texture = sheet ? sheet->texture.get() : nullptr;
    // The flush draws with the old texture and blend, so it has to come before they are replaced.
    if (texture != batchTexture_ || blend != batchBlend_) flush();
    batchTexture_ = texture;
    batchBlend_ = blend;
}

void Painter::flush() {
    if (indices_.empty()) return;
    graphics_.draw(batchTexture_, batchBlend_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

}  // namespace skyrend
