#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace skyrend {

/// One character of a text, which must outlive it.
struct Glyph {
    std::string_view bytes;
    char32_t code = 0;
    std::optional<Color> color;
};

/// Splits UTF-8 into characters and, if asked to, turns its colour tags into their colours.
std::vector<Glyph> readGlyphs(std::string_view text, bool hasTags);

/// Marks a place where a line of Japanese or Chinese may end. Once a paragraph has one, its lines end only
/// at these marks and at blanks, so that no word is split; it takes no room.
constexpr char32_t kPhraseMark = U'\u200B';

/// Binds a number to its unit or a short word to the next one: no line ends or begins at it.
constexpr char32_t kNoBreakSpace = U'\u00A0';

/// Where each line of a paragraph without line breaks may end: entry i is set when a line may end after
/// character i. The standard rules of line breaking apply (no line starts with a closing bracket,
/// punctuation or a small kana, none ends with an opening one); a paragraph with phrase marks breaks only
/// at them and at blanks, and Korean, like the languages with spaces, breaks only at blanks.
std::vector<bool> lineEnds(std::span<const Glyph> paragraph);

/// The same, by the standard rules alone: for a phrase too long for any line.
std::vector<bool> lineEndsWithinPhrases(std::span<const Glyph> paragraph);

}  // namespace skyrend
