#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace skyrend {

/// Red, green, blue and opacity, each 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

/// The colour `share` of the way from one to the other; the share is held within 0 to 1.
Color blend(Color from, Color to, float share);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace skyrend
