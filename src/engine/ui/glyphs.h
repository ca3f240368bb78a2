#pragma once

#include <optional>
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

/// Whether a line may end between two characters: after a blank, or within writing that has no blanks.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace skyrend
