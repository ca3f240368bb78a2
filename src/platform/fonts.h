#pragma once

#include <string_view>

#include "platform/bitmap.h"

namespace skyrend::platform {

struct FontStyle {
    int pixelSize = 16;  ///< the height of the em square
    bool bold = false;
};

/// A line of text in white, with its coverage in the alpha channel.
struct RenderedText {
    Bitmap bitmap;
    int baseline = 0;  ///< pixels from the top of the bitmap
};

/// Measures and draws single lines of UTF-8 in the face of the game's language.
class Fonts {
public:
    virtual ~Fonts() = default;

    virtual int width(std::string_view line, FontStyle style) = 0;
    virtual RenderedText render(std::string_view line, FontStyle style) = 0;
    virtual bool hasGlyph(char32_t character) = 0;
};

}  // namespace skyrend::platform
