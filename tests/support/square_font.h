#pragma once

#include <algorithm>
#include <string_view>

#include "platform/fonts.h"

namespace skyrend {

/// Every character is as wide as the font is high, so that a test can count lines out in characters.
struct SquareFont : platform::Fonts {
    int width(std::string_view line, platform::FontStyle style) override {
        const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0U) != 0x80U; };
        return static_cast<int>(std::ranges::count_if(line, startsCharacter)) * style.pixelSize;
    }
    platform::RenderedText render(std::string_view /*line*/, platform::FontStyle /*style*/) override {
        return {};
    }
    bool hasGlyph(char32_t /*character*/) override { return true; }
};

}  // namespace skyrend
