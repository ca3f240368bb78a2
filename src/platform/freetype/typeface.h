#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/fonts.h"
#include "platform/handle.h"
#include "platform/locale.h"

namespace skyrend::platform {

/// One weight of the font, at every size. HarfBuzz lays a line out in the font's own units, so a line is
/// measured once for all sizes; FreeType draws the glyphs.
class Typeface {
public:
    Typeface(Language language, bool bold);

    int width(std::string_view line, int pixelSize);
    RenderedText render(std::string_view line, int pixelSize);
    bool hasGlyph(char32_t character) const;

private:
    /// Positions are in font units, y up.
    struct PlacedGlyph {
        unsigned index = 0;
        int x = 0;
        int y = 0;
    };
    struct Layout {
        std::vector<PlacedGlyph> glyphs;
        int width = 0;
    };

    Layout layOut(std::string_view line);
    void stamp(const PlacedGlyph& glyph, int pixelSize, RenderedText& text);
    int toPixels(int units, int pixelSize) const;

    hb_language_t language_;
    Handle<hb_font_t, hb_font_destroy> font_;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer_{hb_buffer_create()};
    Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
    Handle<FT_FaceRec, FT_Done_Face> face_;
    std::unordered_map<std::string, int> widths_;
};

}  // namespace skyrend::platform
