#pragma once

#include <cstdint>
#include <vector>

namespace skyrend::platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// A rectangle of pixels, measured from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// One pixel, with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    PixelSize size;
    std::vector<Rgba> pixels;
};

}  // namespace skyrend::platform
