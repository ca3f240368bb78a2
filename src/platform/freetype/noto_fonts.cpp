/*
 * Implements `Fonts` with two typefaces, regular and bold, that are both opened when the object is
 * made, so a missing weight throws there and not at the first drawing. Calls then go to the
 * typeface that the style names.
 */
#include "platform/freetype/noto_fonts.h"

#include <algorithm>

#include "platform/freetype/typeface.h"

namespace skyrend::platform {
namespace {

/// Noto Sans CJK in its two weights; it has the letters of all five languages.
class NotoFonts final : public Fonts {
public:
    explicit NotoFonts(Language language) : regular_(language, false), bold_(language, true) {}

    int width(std::string_view line, FontStyle style) override {
        return faceFor(style).width(line, sizeOf(style));
    }
    RenderedText render(std::string_view line, FontStyle style) override {
        return faceFor(style).render(line, sizeOf(style));
    }
    // The regular face answers for both weights.
    bool hasGlyph(char32_t character) override { return regular_.hasGlyph(character); }

private:
    // A size of 0 or -3 becomes 1.
    static int sizeOf(FontStyle style) { return std::max(style.pixelSize, 1); }
    Typeface& faceFor(FontStyle style) { return style.bold ? bold_ : regular_; }

    Typeface regular_;
    Typeface bold_;
};

}  // namespace

std::unique_ptr<Fonts> makeFonts(Language language) {
    return std::make_unique<NotoFonts>(language);
}

}  // namespace skyrend::platform
