#include "engine/ui/glyphs.h"

#include <bit>

namespace skyrend {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::u32string_view kNeverFirst =
    U" 、。，．！？：；）」』】ー～…・ぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【(+";

Glyph firstGlyph(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {text.substr(0, 1), lead};
    if (length == 1 || length > 4 || length > text.size()) return {text.substr(0, 1), U'\uFFFD'};

    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1))
        code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    return {text.substr(0, length), code};
}

/// Takes a tag off the front of the text, if one is there.
bool takeTag(std::string_view& text, std::optional<Color>& color) {
    if (text.starts_with(kCloseTag)) {
        color.reset();
        text.remove_prefix(kCloseTag.size());
        return true;
    }
    if (!text.starts_with(kOpenTag)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto named = Color::parse(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    if (!named) return false;
    color = named;
    text.remove_prefix(end + 1);
    return true;
}

/// Kana, ideographs and their punctuation. Korean is left out: it has blanks and breaks at them.
bool isWrittenWithoutBlanks(char32_t code) {
    return (code >= 0x3000 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

}  // namespace

std::vector<Glyph> readGlyphs(std::string_view text, bool hasTags) {
    std::vector<Glyph> glyphs;
    std::optional<Color> color;
    while (!text.empty()) {
        if (hasTags && takeTag(text, color)) continue;
        glyphs.push_back(firstGlyph(text));
        glyphs.back().color = color;
        text.remove_prefix(glyphs.back().bytes.size());
    }
    return glyphs;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || isWrittenWithoutBlanks(before) || isWrittenWithoutBlanks(after);
}

}  // namespace skyrend
