#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/bitmap.h"

namespace skyrend::platform {

/// Reads and writes picture files.
class Images {
public:
    virtual ~Images() = default;

    /// Draws a vector picture as large as fits `box` without changing its proportions.
    /// Throws std::runtime_error, naming the file, if it cannot be read.
    virtual Bitmap rasterise(const std::filesystem::path& svgFile, PixelSize box) = 0;
    /// Decodes a PNG or JPEG from outside; nothing if it is neither, is damaged or is absurdly large.
    virtual std::optional<Bitmap> decode(std::string_view bytes) = 0;
    /// Writes 24-bit RGB; false if the file could not be written.
    virtual bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) = 0;
};

}  // namespace skyrend::platform
