/*
 * Finds where the showing pixels of a bitmap lie and fits a box, an octagon and a hole to them.
 * Outline::of gathers the extremes row by row, along the axes and along the diagonals, and cuts
 * the box's corners with them; findHole then shrinks the finished octagon into the clear middle.
 * The measuring is done in pixels with y downward, and the points are stored as fractions of the
 * bitmap.
 */
#include "engine/draw/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace skyrend {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();
constexpr float kFilterReach = 1;  // from a pixel's centre, along each axis

Rect including(const Rect& area, Vec2 point) {
    return {glm::min(area.min, point), glm::max(area.max, point)};
}

/// How far it is from a point to the nearest pixel that shows.
float clearanceAround(const platform::Bitmap& bitmap, Vec2 point) {
    const int width = bitmap.size.width;
    const glm::ivec2 under = point;
    if (bitmap.pixels[under.y * width + under.x].a > 0) return 0;

    float nearestSquared = kFar;
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (bitmap.pixels[y * width + x].a == 0) continue;
            const Vec2 way = Vec2{x, y} + 0.5F - point;
            nearestSquared = std::min(nearestSquared, glm::dot(way, way));
        }
    }
    return std::sqrt(nearestSquared);
}

/// Shrinks the octagon about its middle until it touches nothing that shows.
void findHole(Outline& outline, const platform::Bitmap& bitmap) {
    const Vec2 size{bitmap.size.width, bitmap.size.height};
    const auto [topLeft, topRight, bottomRight, bottomLeft] = outline.box;
    const float boxShare = (topRight.x - topLeft.x) * (bottomLeft.y - topLeft.y);
    const Vec2 middle = std::accumulate(outline.octagon.begin(), outline.octagon.end(), Vec2{}) /
                        static_cast<float>(outline.octagon.size());
    float reach = 0;
    for (const Vec2 corner : outline.octagon) reach = std::max(reach, glm::length((corner - middle) * size));

    // The clearance runs to a pixel's centre, and filtering can spread that pixel by the square
    // root of two diagonally, so two pixels are held back. A clearance of 52 and a reach of 100
    // give a scale of 0.5. If the middle itself shows, the scale is 0 and the hole shrinks to a
    // point.
    const float scale = std::max(clearanceAround(bitmap, middle * size) - 2 * kFilterReach, 0.0F) / reach;
    // The corners keep their order, because Painter::fillBand joins each corner of the octagon to
    // the same one of the hole.
    std::ranges::transform(outline.octagon, outline.hole.begin(),
                           [&](Vec2 corner) { return glm::mix(middle, corner, scale); });
    outline.holeShare = (boxShare - outline.cornerShare) * scale * scale;
}

}  // namespace

Outline Outline::of(const platform::Bitmap& bitmap) {
    const int width = bitmap.size.width;
    const int height = bitmap.size.height;
    // Starts inside out, so that the first point taken in sets both ends; a minimum still at kFar
    // afterwards means that nothing shows.
    Rect upright{Vec2{kFar}, Vec2{-kFar}};
    Rect slanted = upright;  // of x + y and x - y
    for (int y = 0; y < height; ++y) {
        const auto shows = [&](int x) { return bitmap.pixels[y * width + x].a > 0; };
        int first = 0;
        int last = width - 1;
        while (first <= last && !shows(first)) ++first;
        if (first > last) continue;
        while (!shows(last)) --last;
        // Within a row, x, x + y and x - y have their extremes at the two ends, so the pixels
        // between cannot widen either area.
        for (const int x : {first, last}) {
            const Vec2 centre = Vec2{x, y} + 0.5F;
            upright = including(upright, centre);
            slanted = including(slanted, {centre.x + centre.y, centre.x - centre.y});
        }
    }
    if (upright.min.x == kFar) return {};

    const Vec2 size{width, height};
    const Vec2 min = glm::max(upright.min - kFilterReach, Vec2{});
    const Vec2 max = glm::min(upright.max + kFilterReach, size);
    // A step of one pixel along both axes changes x + y or x - y by up to two.
    slanted = slanted.grown(2 * kFilterReach);
    // A cut is the length taken off both sides at a corner. With the box's corner at (0, 0) and a
    // least x + y of 28, the cut is 28 and spares a triangle of 28 * 28 / 2 = 392 pixels.
    const float topLeft = std::max(slanted.min.x - (min.x + min.y), 0.0F);
    const float topRight = std::max(max.x - min.y - slanted.max.y, 0.0F);
    const float bottomRight = std::max(max.x + max.y - slanted.max.x, 0.0F);
    const float bottomLeft = std::max(slanted.min.y - (min.x - max.y), 0.0F);
    float cutArea = 0;
    for (const float cut : {topLeft, topRight, bottomRight, bottomLeft}) cutArea += cut * cut / 2;

    const auto at = [size](float x, float y) { return Vec2{x, y} / size; };
    Outline outline{
        .box = {at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)},
        .octagon = {at(min.x + topLeft, min.y), at(max.x - topRight, min.y), at(max.x, min.y + topRight),
                    at(max.x, max.y - bottomRight), at(max.x - bottomRight, max.y),
                    at(min.x + bottomLeft, max.y), at(min.x, max.y - bottomLeft), at(min.x, min.y + topLeft)},
        .cornerShare = cutArea / (size.x * size.y)};
    findHole(outline, bitmap);
    return outline;
}

}  // namespace skyrend
