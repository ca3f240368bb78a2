/*
 * Draws white shapes whose form lies in the alpha channel alone: a disc or ring computed pixel by
 * pixel, and a blurred copy of a picture's outline. Both start from a clear white bitmap and write
 * nothing but alpha.
 */
#include "engine/draw/bitmaps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace skyrend {
namespace {

platform::Bitmap clearWhite(int width, int height) {
    return {{width, height},
            std::vector(static_cast<std::size_t>(width) * height, platform::Rgba{255, 255, 255, 0})};
}

/// Averages each pixel's alpha with that of its neighbours along one axis.
void blurAlong(platform::Bitmap& bitmap, glm::ivec2 axis, int reach) {
    // Reads from a copy, so that pixels already averaged do not feed into their neighbours.
    const std::vector<platform::Rgba> source = bitmap.pixels;
    const auto [width, height] = bitmap.size;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            for (int step = -reach; step <= reach; ++step) {
                // Beyond the border the edge pixel is repeated, so the divisor is the same
                // everywhere: a reach of 2 averages 5 samples.
                const int nearX = std::clamp(x + axis.x * step, 0, width - 1);
                const int nearY = std::clamp(y + axis.y * step, 0, height - 1);
                sum += source[nearY * width + nearX].a;
            }
            bitmap.pixels[y * width + x].a = static_cast<std::uint8_t>(sum / (2 * reach + 1));
        }
    }
}

}  // namespace

platform::Bitmap sliceableDisc(int radius, int outline, int softness) {
    const int side = 2 * radius + 2;
    platform::Bitmap bitmap = clearWhite(side, side);
    // The distance from the middle cross along one axis. With a radius of 8 the side is 18: pixels
    // 8 and 9 give 0, pixels 7 and 10 give 0.5, and pixels 0 and 17 give 7.5.
    const auto fromMiddle = [radius](int pixel) {
        return std::max(0.0F, std::abs(static_cast<float>(pixel - radius) - 0.5F) - 1);
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // How far the pixel lies inside the rim; negative outside it.
            const float depth = static_cast<float>(radius) - std::hypot(fromMiddle(x), fromMiddle(y));
            // A softness above 1 fades inwards over that many pixels; otherwise the rim is
            // smoothed over a single pixel.
            float cover = softness > 1 ? glm::smoothstep(0.0F, static_cast<float>(softness), depth)
                                       : std::clamp(depth + 0.5F, 0.0F, 1.0F);
            // Removes the inside of a ring: for an outline of 2, a depth of 1.5 keeps its full
            // cover and 2.5 has none.
            if (outline > 0) cover *= std::clamp(static_cast<float>(outline) - depth + 0.5F, 0.0F, 1.0F);
            bitmap.pixels[y * side + x].a = static_cast<std::uint8_t>(std::lround(cover * 255));
        }
    }
    return bitmap;
}

platform::Bitmap silhouette(const platform::Bitmap& picture, int margin) {
    const auto [width, height] = picture.size;
    platform::Bitmap bitmap = clearWhite(width + 2 * margin, height + 2 * margin);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.pixels[(y + margin) * bitmap.size.width + x + margin].a = picture.pixels[y * width + x].a;
        }
    }
    // The margin must be at least 1. A reach one short of it leaves the outermost pixels clear:
    // with a margin of 4 the blur spreads 3 pixels, and the two passes together average a square
    // of 7 by 7.
    blurAlong(bitmap, {1, 0}, margin - 1);
    blurAlong(bitmap, {0, 1}, margin - 1);
    return bitmap;
}

}  // namespace skyrend
