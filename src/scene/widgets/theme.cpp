/*
 * Turns roles such as card, well or main button into faces for the light and the dark look.
 * surface() paints one shape with two sets of colours, while plate() and coloured() start from a
 * single colour and let readable() choose its ink. That choice rests on luminance(), which
 * contrast() uses as well, so the limits in readable() and the ratio that contrast() reports
 * agree.
 */
#include "scene/widgets/theme.h"

#include <algorithm>
#include <cmath>

namespace skyrend::theme {
namespace {

constexpr float kCardRadius = 20;
constexpr float kButtonRadius = 16;
constexpr float kWellRadius = 12;
constexpr float kPill = 1000;  // as round as the rectangle allows
constexpr float kLip = 4;

// Relative luminance from 0 for black to 1 for white. The sRGB channels are made linear before
// they are weighted, since the weights hold for linear light.
float luminance(Color color) {
    const auto linear = [](float c) {
        return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
    };
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

// Blends towards a dark navy rather than black; a share of 0 leaves the colour as it is.
Color shaded(Color color, float share) {
    return blend(color, rgb(0x0A1030), share);
}

/// A bright colour carries dark ink; any other is deepened until white reads on it.
Face readable(Color color) {
    // Navy has a luminance of about 0.02, so at this limit it reads at roughly 0.41 / 0.07, or 5.9
    // to 1.
    constexpr float kBrightFrom = 0.36F;
    // The contrast formula solved for the ground: white gives 1.05 / (ground + 0.05), which is 4.5
    // at about 0.183.
    constexpr float kWhiteReadsBelow = 1.05F / 4.5F - 0.05F;
    // Colours from 0.183 up to 0.36 suit neither ink well enough, so the loop darkens them in
    // steps of 2%. It ends because the colour it blends towards lies far below the limit.
    if (luminance(color) >= kBrightFrom) return {.fill = color, .ink = kNavy};
    while (luminance(color) > kWhiteReadsBelow) color = shaded(color, 0.02F);
    return {.fill = color, .ink = kWhite};
}

Themed<Face> inBothLooks(const Face& face) {
    return {face, face};
}

/// A face that differs between the looks only in its colours.
Themed<Face> surface(const Face& shape, Themed<Color> fill, Themed<Color> ink = kText,
                     Themed<Color> edge = {kClear, kClear}) {
    const auto painted = [&shape](Color fillColor, Color inkColor, Color edgeColor) {
        Face face = shape;
        face.fill = fillColor;
        face.ink = inkColor;
        face.edge = edgeColor;
        return face;
    };
    return {painted(fill.light, ink.light, edge.light), painted(fill.dark, ink.dark, edge.dark)};
}

}  // namespace

float contrast(Color ink, Color ground) {
    // Keeps the division defined for black. White on black gives 1.05 / 0.05 = 21, and equal
    // colours give 1. The order of the two colours doesn't matter.
    constexpr float kFlare = 0.05F;
    const float one = luminance(ink) + kFlare;
    const float other = luminance(ground) + kFlare;
    return std::max(one, other) / std::min(one, other);
}

Themed<Face> page() {
    return surface({}, {rgb(0xE3EFFB), rgb(0x0E1629)});
}

Themed<Face> scrim() {
    // White ink is passed explicitly, as the default ink is navy in the light look.
    return surface({}, {rgb(0x0B1B36, 0.68F), rgb(0x03060F, 0.74F)}, {kWhite, kWhite});
}

Themed<Face> panel() {
    return surface({.radius = kCardRadius, .outline = 1, .shadow = 8}, {kWhite, rgb(0x1B2742)}, kText,
                   {kWhite, rgb(0x2F4068)});
}

Themed<Face> well() {
    return surface({.radius = kWellRadius}, {rgb(0xEEF4FB), rgb(0x111A2E)});
}

Themed<Face> highlight() {
    return surface({.radius = kWellRadius, .outline = 2}, {rgb(0xFFF5D6), rgb(0x3A3523)}, kText,
                   {kMultiplayer, kGold});
}

Themed<Face> chip() {
    // At night a chip is as dark as the sky, and needs an edge.
    return {{.fill = rgb(0x0F2547, 0.74F), .radius = kPill},
            {.fill = rgb(0x1E2C4E), .radius = kPill, .edge = rgb(0x3F5486), .outline = 1}};
}

Themed<Face> plate(Color color) {
    // readable() sets the fill and ink, so the radius is added afterwards.
    Face face = readable(color);
    face.radius = kWellRadius;
    return inBothLooks(face);
}

Themed<Face> primary() {
    return inBothLooks({.fill = kGold,
                        .ink = kNavy,
                        .radius = kButtonRadius,
                        .edge = rgb(0xD98E04),
                        .lip = kLip,
                        .shadow = 5});
}

Themed<Face> secondary() {
    return surface({.radius = kButtonRadius, .lip = kLip, .outline = 1, .shadow = 3},
                   {rgb(0xF7FAFF), rgb(0x2C3E68)}, {kAccentText.light, kText.dark},
                   {rgb(0xBDD0E8), rgb(0x1E2C4E)});
}

Themed<Face> coloured(Color color) {
    Face face = readable(color);
    face.radius = kButtonRadius;
    // Taken from the face's fill, not from the colour passed in, because readable() may have
    // deepened it.
    face.edge = shaded(face.fill, 0.3F);
    face.lip = kLip;
    face.shadow = 4;
    return inBothLooks(face);
}

Themed<Face> video() {
    return coloured(rgb(0x8250E8));
}

Themed<Face> bare() {
    // The fill is clear, but the ink still colours a caption or glyph placed on it.
    return surface({}, {kClear, kClear}, kAccentText);
}

Themed<Face> picture(const std::string& name, const Themed<Color>& tint) {
    // The tint travels as the fill, so white leaves the picture's own colours.
    return surface({.picture = name}, tint);
}

}  // namespace skyrend::theme
