/*
 * Draws the band of sky in world units mapped to the screen: as wide as the lane during a run, and
 * across the whole view otherwise.
 */
#include "competitions/christmas_lane.h"

#include <cmath>

#include "competitions/christmas_in_game_gui.h"
#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kEdge = ChristmasLane::kHalfWidth + 1.1F;  // leaves room for a wing
constexpr Vec2 kString{0.625F, 5};
constexpr Color kNear = rgb(0x6FA4FF, 0.34F);
constexpr Color kFar = rgb(0x6FA4FF, 0.1F);

}  // namespace

void ChristmasLane::draw(Painter& painter, DrawContext& context) {
    const Transform& toScreen = context.rootToScreen;
    const Rect view = engine().camera().view().grown(1);
    const bool inRun = ChristmasInGameGUI::instance->isLive();
    const float edge = inRun ? kEdge : view.max.x;
    painter.gradient({toScreen.apply({-edge, view.min.y}), toScreen.apply({edge, view.max.y})}, kNear, kFar);

    // Behind the cards of the other screens the lights would only be clutter.
    if (!inRun) return;
    // Pictures sit at whole multiples of 5, so the strings hold still in the world as the view
    // moves. A view from -12 to 12 gives -2 to 2, which puts five on each side, at -10, -5, 0, 5
    // and 10.
    const auto first = static_cast<int>(std::round(view.min.y / kString.y));
    const auto last = static_cast<int>(std::round(view.max.y / kString.y));
    for (int length = first; length <= last; ++length) {
        for (const float x : {-kEdge, kEdge}) {
            const Vec2 at{x, static_cast<float>(length) * kString.y};
            painter.picture("skies/lane-edge", toScreen.then({at}), kString, kWhite);
        }
    }
}

}  // namespace skyrend
