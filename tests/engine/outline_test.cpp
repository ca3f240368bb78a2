/*
 * Checks on rasterised pictures that the shapes an outline offers for drawing lose no visible
 * pixel, and that the hole it finds in a ring covers none. Shapes and pixel positions are compared
 * in shares of the picture, from 0 to 1, through one point-in-convex-shape test.
 */
#include "engine/draw/outline.h"

#include <gtest/gtest.h>

#include <span>

#include "platform/posix/asset_folder.h"
#include "platform/sdl/sdl_backends.h"

namespace skyrend {
namespace {

/// For a convex shape whose points run clockwise with y down.
bool holds(std::span<const Vec2> shape, Vec2 point) {
    constexpr float kRounding = 1e-6F;
    // Starting from the last point makes the closing edge the first one tested.
    Vec2 from = shape.back();
    for (const Vec2 to : shape) {
        const Vec2 edge = to - from;
        // The cross product is negative outside an edge. For an edge from (0, 0) to (1, 0), the
        // point (0.5, 0.5) gives 0.5 and (0.5, -0.5) gives -0.5.
        if (edge.x * (point.y - from.y) - edge.y * (point.x - from.x) < -kRounding) return false;
        from = to;
    }
    return true;
}

/// How many visible pixels reach beyond the shape, counting the half pixel over which filtering spreads them.
int pixelsCutBy(std::span<const Vec2> shape, const platform::Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    int cut = 0;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (bitmap.pixels[pixel].a == 0) continue;
        const Vec2 centre = Vec2{pixel % width, pixel / width} + 0.5F;
        for (const Vec2 reach : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            // One pixel from the centre is the pixel's own half plus the filter's half. Clamping
            // keeps border pixels fair: in a width of 96, the first centre at 0.5 would reach to
            // -0.5, and becomes 0.
            if (holds(shape, glm::clamp((centre + reach) / Vec2{width, height}, 0.0F, 1.0F))) continue;
            ++cut;
            break;
        }
    }
    return cut;
}

TEST(Outline, SparesClearCornersAndCutsOffNothingThatShows) {
    const auto images = platform::makeImages();
    for (const std::string name :
         {"planes/raptor", "field/missile-1", "skies/cloud-2", "fx/ring", "fx/shard"}) {
        const platform::Bitmap bitmap =
            images->rasterise(platform::findAssetFolder() / "pictures" / (name + ".svg"), {96, 96});
        const Outline outline = Outline::of(bitmap);
        EXPECT_EQ(pixelsCutBy(outline.box, bitmap), 0) << name;
        EXPECT_EQ(pixelsCutBy(outline.octagon, bitmap), 0) << name;
        EXPECT_GT(outline.cornerShare, 0) << name;
    }
}

TEST(Outline, FindsTheHoleOfARingAndLeavesAllThatShowsOutsideIt) {
    constexpr int kSide = 96;
    const platform::Bitmap ring = platform::makeImages()->rasterise(
        platform::findAssetFolder() / "pictures/fx/ring.svg", {kSide, kSide});
    const Outline outline = Outline::of(ring);
    ASSERT_GT(outline.holeShare, 0.2F);
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        const Vec2 centre = Vec2{pixel % kSide, pixel / kSide} + 0.5F;
        ASSERT_FALSE(ring.pixels[pixel].a > 0 && holds(outline.hole, centre / Vec2{kSide})) << pixel;
    }
}

}  // namespace
}  // namespace skyrend
