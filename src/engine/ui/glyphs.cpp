#include "engine/ui/glyphs.h"

#include <linebreak.h>

#include <algorithm>
#include <bit>

namespace skyrend {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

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

bool isHangul(char32_t code) {
    return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F) ||
           (code >= 0xA960 && code <= 0xA97F) || (code >= 0xAC00 && code <= 0xD7FF);
}

/// Small kana and the prolonged sound mark, which the strict rules of Japanese, unlike the library's
/// normal ones, never let begin a line.
bool isConditionalStarter(char32_t code) {
    constexpr std::u32string_view kSmall = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ";
    return kSmall.find(code) != std::u32string_view::npos || (code >= 0x31F0 && code <= 0x31FF);
}

/// The standard rules, with the character before each place: the marks are read as absent, so that one
/// before a comma or a small kana allows no break there.
std::vector<bool> standardEnds(std::span<const Glyph> paragraph, std::vector<char32_t>& before) {
    static const bool ready = [] {
        init_linebreak();
        return true;
    }();
    (void)ready;

    std::vector<utf32_t> shown;
    for (const Glyph& glyph : paragraph) {
        if (glyph.code != kPhraseMark) shown.push_back(glyph.code);
    }
    std::vector<bool> ends(paragraph.size(), false);
    before.assign(paragraph.size(), 0);
    if (shown.empty()) return ends;
    std::vector<char> breaks(shown.size());
    set_linebreaks_utf32(shown.data(), shown.size(), nullptr, breaks.data());

    std::size_t passed = 0;  // characters shown up to and including this one
    for (std::size_t at = 0; at < paragraph.size(); ++at) {
        if (paragraph[at].code != kPhraseMark) ++passed;
        if (passed == 0) continue;
        before[at] = shown[passed - 1];
        // A place between shown characters counts once, after any marks there.
        const bool shownNext = at + 1 < paragraph.size() && paragraph[at + 1].code != kPhraseMark;
        ends[at] = shownNext && breaks[passed - 1] != LINEBREAK_NOBREAK &&
                   !isConditionalStarter(paragraph[at + 1].code);
    }
    return ends;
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

std::vector<bool> lineEndsWithinPhrases(std::span<const Glyph> paragraph) {
    std::vector<char32_t> before;
    return standardEnds(paragraph, before);
}

std::vector<bool> lineEnds(std::span<const Glyph> paragraph) {
    std::vector<char32_t> before;
    std::vector<bool> ends = standardEnds(paragraph, before);
    const bool hasMarks = std::ranges::find(paragraph, kPhraseMark, &Glyph::code) != paragraph.end();
    for (std::size_t at = 0; at < ends.size(); ++at) {
        if (!ends[at]) continue;
        const char32_t code = paragraph[at].code;
        if (hasMarks) {
            ends[at] = code == kPhraseMark || code == U' ';
        } else {
            ends[at] = !(isHangul(before[at]) && isHangul(paragraph[at + 1].code));
        }
    }
    return ends;
}

}  // namespace skyrend
