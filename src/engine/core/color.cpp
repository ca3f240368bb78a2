/*
 * Reads colours from hex text and mixes them.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <charconv>

namespace skyrend {

std::optional<Color> Color::parse(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view{"#RRGGBBAA"}.size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view{"#RRGGBB"}.size())) return {};

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12G456" fails at the G.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return {};
    // For "#FF000080" the shift leaves FF0000, and the low byte 80 gives an opacity of 128/255,
    // about 0.5.
    return hasAlpha ? rgb(value >> 8U, static_cast<float>(value & 0xFFU) / 255) : rgb(value);
}

Color blend(Color from, Color to, float share) {
    if (share >= 1) return to;
    const auto mix = [t = std::max(share, 0.0F)](float a, float b) { return a + (b - a) * t; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace skyrend
