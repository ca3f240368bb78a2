/*
 * Draws a beam as three nested bands, from a wide translucent one to a narrow white one, each
 * fading from its axis to its edges. Every band is drawn in two rays that start at the object's
 * origin, one for each tip. All bands swell together with the clock.
 */
#include "playfield/laser_beam.h"

#include <array>
#include <cmath>

#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

struct Band {
    float halfWidth;
    Color color;
};

constexpr std::array kBands{Band{0.95F, rgb(0xFF2D6F, 0.55F)}, Band{0.42F, rgb(0xFF2D6F)},
                            Band{0.2F, kWhite}};
constexpr float kSolidShare = 0.8F;  // of a beam's length; the rest fades out
constexpr double kFlickerRate = 45;
constexpr float kFlicker = 0.15F;

/// From the middle of the beam to one tip, bright along its axis and clear at its edges.
void drawRay(Painter& painter, const Transform& place, float length, float halfWidth, Color color) {
    const Color clear = color.withAlpha(0);
    // This keeps the sign of `length`, so a ray with a negative length is built the same way in
    // the opposite direction.
    const float solid = length * kSolidShare;
    const auto corner = [&place](float x, float y, Color tint) { return Corner{place.apply({x, y}), tint}; };
    for (const float edge : {-halfWidth, halfWidth}) {
        painter.quad(nullptr, {corner(0, 0, color), corner(edge, 0, clear), corner(edge, solid, clear),
                               corner(0, solid, color)});
        painter.quad(nullptr, {corner(0, solid, color), corner(edge, solid, clear),
                               corner(edge, length, clear), corner(0, length, clear)});
    }
}

}  // namespace

void LaserBeam::draw(Painter& painter, DrawContext& context) {
    // Swings between 0.85 and 1.15, so the widest band's half width of 0.95 varies from about 0.81
    // to 1.09.
    const float swell = 1 + kFlicker * static_cast<float>(std::sin(engine().time().now * kFlickerRate));
    for (const Band& band : kBands) {
        for (const float length : {ahead_, -behind_}) {
            drawRay(painter, context.toScreen, length, band.halfWidth * swell, context.faded(band.color));
        }
    }
}

}  // namespace skyrend
