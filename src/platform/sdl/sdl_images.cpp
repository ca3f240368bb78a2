/*
 * Turns SVG files and PNG or JPEG bytes into RGBA bitmaps, and writes bitmaps out as PNG. Both
 * ways in end alike: the SDL surface is copied into a packed bitmap, then clear pixels take on the
 * colour of their neighbours for the sake of filtering. Data from memory must first pass a size
 * check on its header. Handles own the streams and surfaces, so an early return frees them.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "platform/picture_header.h"
#include "platform/sdl/sdl_backends.h"
#include "platform/sdl/sdl_support.h"

namespace skyrend::platform {
namespace {

// Caps what decode accepts: 4096 x 4096 pixels of 4 bytes come to 64 MiB.
constexpr int kLargestSide = 4096;

using StreamHandle = Handle<SDL_RWops, SDL_RWclose>;

/// Copies the top-left of a surface whose format is RGBA32.
Bitmap toBitmap(const SDL_Surface& surface, PixelSize limit) {
    // Taking the smaller of both sizes keeps the copy within the surface, so the bitmap may be
    // smaller than the limit.
    const PixelSize size{std::min(surface.w, limit.width), std::min(surface.h, limit.height)};
    Bitmap bitmap{size, std::vector<Rgba>(static_cast<std::size_t>(size.width) * size.height)};
    for (int y = 0; y < size.height; ++y) {
        // Copied row by row because a surface may pad its rows, which makes its pitch larger than
        // the width in bytes.
        std::memcpy(&bitmap.pixels[y * size.width],
                    static_cast<const char*>(surface.pixels) + y * surface.pitch, size.width * sizeof(Rgba));
    }
    return bitmap;
}

Rgba mostOpaqueAround(const Bitmap& bitmap, int x, int y) {
    Rgba best;
    // The range is cut at the edges, so a corner pixel looks at 4 pixels, itself included, instead
    // of 9.
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.size.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.size.width - 1); ++column) {
            const Rgba pixel = bitmap.pixels[row * bitmap.size.width + column];
            if (pixel.a > best.a) best = pixel;
        }
    }
    return best;
}

/// Filtering mixes in the colour of clear pixels too. Left black, they would rim every shape with grey.
void bleedIntoClearPixels(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x) {
            Rgba& pixel = bitmap.pixels[y * bitmap.size.width + x];
            if (pixel.a != 0) continue;
            pixel = mostOpaqueAround(bitmap, x, y);
            // Alpha stays 0, so a pixel filled here never wins in mostOpaqueAround, and colour
            // spreads just one pixel out from a shape.
            pixel.a = 0;
        }
    }
}

/// Pictures through SDL_image.
class SdlImages final : public Images {
public:
    Bitmap rasterise(const std::filesystem::path& svgFile, PixelSize box) override {
        // A side of 0 would leave SDL_image to choose that side itself, so the least is 1.
        box = {std::max(box.width, 1), std::max(box.height, 1)};
        const StreamHandle file{SDL_RWFromFile(svgFile.c_str(), "rb")};
        const SurfaceHandle surface{file ? IMG_LoadSizedSVG_RW(file.get(), box.width, box.height) : nullptr};
        if (!surface) throw std::runtime_error("cannot read the picture " + svgFile.string());

        Bitmap bitmap = toBitmap(*surface, box);
        bleedIntoClearPixels(bitmap);
        return bitmap;
    }

    std::optional<Bitmap> decode(std::string_view bytes) override {
        const auto size = claimedPictureSize(bytes);
        // Tested before decoding, so that a small file claiming a huge picture costs no memory for
        // its pixels.
        if (!size || size->width > kLargestSide || size->height > kLargestSide) return std::nullopt;

        const StreamHandle stream{SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))};
        // SDL_FALSE leaves the stream open for its handle to close; SDL_TRUE would have it closed
        // twice.
        const SurfaceHandle decoded{IMG_Load_RW(stream.get(), SDL_FALSE)};
        if (!decoded) return std::nullopt;
        const SurfaceHandle rgba{SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0)};
        if (!rgba) return std::nullopt;

        // The claimed size is the limit, so the bitmap stays within the cap whatever the decoder
        // returns.
        Bitmap bitmap = toBitmap(*rgba, *size);
        bleedIntoClearPixels(bitmap);
        return bitmap;
    }

    bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) override {
        const SurfaceHandle rgb{
            SDL_ConvertSurfaceFormat(surfaceOver(bitmap).get(), SDL_PIXELFORMAT_RGB24, 0)};
        if (!rgb) return false;

        // Encoded in memory first, because SDL_image does not notice a write that fails.
        constexpr std::size_t kHeaderRoom = 4096;
        // A stream over fixed memory cannot grow, so this leaves twice the raw size plus 4096
        // bytes: 84096 for 100x100 pixels.
        std::vector<char> png(bitmap.pixels.size() * sizeof(Rgba) * 2 + kHeaderRoom);
        const StreamHandle stream{SDL_RWFromMem(png.data(), static_cast<int>(png.size()))};
        if (IMG_SavePNG_RW(rgb.get(), stream.get(), SDL_FALSE) != 0) return false;

        std::ofstream out(file, std::ios::binary);
        // The stream's position is the length of the PNG; the rest of the buffer is unused.
        out.write(png.data(), SDL_RWtell(stream.get()));
        // Closing flushes what is still buffered, so a disk that fills up at the end shows in the
        // result too.
        out.close();
        return out.good();
    }
};

}  // namespace

std::unique_ptr<Images> makeImages() {
    return std::make_unique<SdlImages>();
}

}  // namespace skyrend::platform
