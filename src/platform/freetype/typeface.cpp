/*
 * Turns a line of UTF-8 into a width or a white bitmap. HarfBuzz shapes the line into glyph
 * positions in font units; `width` scales their total to pixels, and `render` also has FreeType
 * draw the glyphs one after another into the alpha channel. The shaping buffer, the width cache
 * and the size and transform set on the FreeType face are state shared between calls, so one
 * object must not be used from two threads at once.
 */
#include "platform/freetype/typeface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/freetype/font_file.h"

namespace skyrend::platform {
namespace {

// Room above and below the baseline, in ems: enough for accented capitals and for descenders.
constexpr float kAscent = 1.05F;
constexpr float kDescent = 0.32F;
// FreeType counts glyph offsets in 64ths of a pixel.
constexpr int kSubpixels = 64;
constexpr std::size_t kRememberedWidths = 4096;
constexpr Rgba kClearWhite{255, 255, 255, 0};

hb_language_t shapingLanguage(Language language) {
    // The font keeps its Western punctuation under English alone.
    const std::string_view code = languageCode(language == Language::russian ? Language::english : language);
    return hb_language_from_string(code.data(), static_cast<int>(code.size()));
}

}  // namespace

Typeface::Typeface(Language language, bool bold) : language_(shapingLanguage(language)) {
    const FontFile file = findFont(language, bold);
    // The font holds a reference to the face and the face one to the blob, so these two local
    // handles can let go at the end of the constructor.
    const Handle<hb_blob_t, hb_blob_destroy> blob{hb_blob_create_from_file(file.path.c_str())};
    const Handle<hb_face_t, hb_face_destroy> tables{hb_face_create(blob.get(), file.face)};
    font_.reset(hb_font_create(tables.get()));

    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    library_.reset(library);

    // Both libraries read the one mapping of the file, which `font_` keeps alive.
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob.get(), &length));
    FT_Face face = nullptr;
    // FreeType does not copy the bytes. The members are destroyed in reverse order, which closes
    // `face_` before `library_` and both before `font_` gives up the mapping; keep their order in
    // the class.
    if (FT_New_Memory_Face(library, bytes, length, file.face, &face) != 0) {
        throw std::runtime_error("cannot read the font " + file.path);
    }
    face_.reset(face);
}

int Typeface::width(std::string_view line, int pixelSize) {
    // A full cache is emptied as a whole, and before the lookup, since clearing it afterwards
    // would leave `entry` dangling.
    if (widths_.size() >= kRememberedWidths) widths_.clear();
    const auto [entry, isNew] = widths_.try_emplace(std::string(line));
    if (isNew) entry->second = layOut(line).width;
    // The cache holds font units, so one entry serves all sizes: 1500 units in a font of 1000 per
    // em are 24 pixels at size 16.
    return toPixels(entry->second, pixelSize);
}

// The height depends on the size alone, so lines of one size share a baseline. At 16 pixels the
// baseline is 17 (16.8 rounded up) and the height 23, with 6 for the descent (5.12 rounded up). An
// empty line still gives a bitmap one pixel wide.
RenderedText Typeface::render(std::string_view line, int pixelSize) {
    const Layout layout = layOut(line);
    RenderedText text;
    text.baseline = static_cast<int>(std::ceil(pixelSize * kAscent));
    const PixelSize size{std::max(toPixels(layout.width, pixelSize), 1),
                         text.baseline + static_cast<int>(std::ceil(pixelSize * kDescent))};
    text.bitmap = {size, std::vector(static_cast<std::size_t>(size.width) * size.height, kClearWhite)};

    // The size stays set on the face, so it has to come before the first `stamp`.
    FT_Set_Pixel_Sizes(face_.get(), 0, pixelSize);
    for (const PlacedGlyph& glyph : layout.glyphs) stamp(glyph, pixelSize, text);
    return text;
}

bool Typeface::hasGlyph(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_.get(), character, &glyph) != 0;
}

Typeface::Layout Typeface::layOut(std::string_view line) {
    hb_buffer_t* buffer = buffer_.get();
    // Clearing also drops the direction, language and script of the previous line, so they are set
    // again here; the guess then fills in what is still unset, the script.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, line.data(), static_cast<int>(line.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, language_);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font_.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    Layout layout;
    // A first letter that reaches left of its origin, as a "j" does, would lose that ink.
    if (hb_glyph_extents_t first{};
        count > 0 && hb_font_get_glyph_extents(font_.get(), glyphs->codepoint, &first)) {
        layout.width = std::max(-first.x_bearing, 0);
    }
    for (unsigned i = 0; i < count; ++i) {
        // `width` doubles as the pen: with advances of 600 and 500 the second glyph is placed at
        // 600 and the line ends at 1100.
        layout.glyphs.push_back({glyphs[i].codepoint, layout.width + places[i].x_offset, places[i].y_offset});
        layout.width += places[i].x_advance;
    }
    return layout;
}

void Typeface::stamp(const PlacedGlyph& glyph, int pixelSize, RenderedText& text) {
    // Glyphs sit at fractions of a pixel, which keeps small text evenly spaced.
    FT_Vector pen{toPixels(glyph.x, pixelSize * kSubpixels), toPixels(glyph.y, pixelSize * kSubpixels)};
    FT_Set_Transform(face_.get(), nullptr, &pen);
    // A glyph that fails to load leaves a gap, as its advance is already counted in the layout.
    if (FT_Load_Glyph(face_.get(), glyph.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return;

    const FT_Bitmap& ink = face_->glyph->bitmap;
    const PixelSize size = text.bitmap.size;
    const int left = face_->glyph->bitmap_left;
    // `bitmap_top` counts upwards from the baseline: with the baseline at 17 and a top of 12, the
    // ink starts in row 5.
    const int top = text.baseline - face_->glyph->bitmap_top;
    const int right = std::min(left + static_cast<int>(ink.width), size.width);
    const int bottom = std::min(top + static_cast<int>(ink.rows), size.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            std::uint8_t& alpha = text.bitmap.pixels[y * size.width + x].a;
            // Overlapping glyphs add their coverage, so 200 and 100 stop at 255 instead of
            // wrapping round to 44. Rows of ink are `pitch` bytes apart, which may be more than
            // their width.
            alpha = std::min(alpha + ink.buffer[(y - top) * ink.pitch + x - left], UINT8_MAX);
        }
    }
}

int Typeface::toPixels(int units, int pixelSize) const {
    // Working in double keeps the product from overflowing an int.
    return static_cast<int>(std::ceil(static_cast<double>(units) * pixelSize / face_->units_per_EM));
}

}  // namespace skyrend::platform
