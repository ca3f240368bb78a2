/*
 * Looks the engine's screen size up in two fixed lists and moves interface elements for the first
 * list alone. Width and height must match in that order, so a size outside the lists counts as a
 * plain screen.
 */
#include "flow/tall_screen.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr std::array kNotchedSizes{Vec2{1125, 2436}, Vec2{828, 1792}, Vec2{1242, 2688}};
constexpr std::array kLaterSizes{Vec2{1170, 2532}, Vec2{1284, 2778}, Vec2{1290, 2796}, Vec2{1179, 2556}};

}  // namespace

bool isIPhoneX(const Engine& engine) {
    return std::ranges::count(kNotchedSizes, engine.screenSize()) > 0;
}

bool isIPhoneXOrLater(const Engine& engine) {
    return isIPhoneX(engine) || std::ranges::count(kLaterSizes, engine.screenSize()) > 0;
}

float notchDrop(const Engine& engine) {
    return isIPhoneX(engine) ? kNotch : 0;
}

void placeForIPhoneX(const Engine& engine, std::initializer_list<TallPlace> places) {
    if (!isIPhoneX(engine)) return;
    // Writes absolute heights, so a repeated call adds no further shift; x stays as it was.
    for (const TallPlace& place : places) place.element.position.y = place.y;
}

}  // namespace skyrend
