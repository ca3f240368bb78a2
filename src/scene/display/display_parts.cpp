/*
 * Supplies the shared pieces from which the displays of a run are put together: the room under the
 * edge icons, the counters and the round buttons.
 */
#include "scene/display/display_parts.h"

#include <cmath>

#include "engine/engine.h"
#include "playfield/follow_icons.h"

namespace skyrend::display {

using namespace ui;

Place belowEdgeIcons(const Object& screen) {
    constexpr float kAboveBar = 8;
    const Engine& engine = screen.engine();
    const Vec2 pixels = engine.screenSize();
    // A point in the middle of the top edge is clamped as an icon would be, and how far it moves
    // down is the icons' margin in pixels. A margin of 60 at 2 pixels per unit gives 30 units,
    // plus half an icon.
    const float margin = pixels.y - FollowIcons::clampToScreen({pixels.x / 2, pixels.y}, pixels).y;
    const float strip = margin / engine.pixelsPerInterfaceUnit() + FollowIcons::kIconSize / 2;
    // The bar's buttons begin 10 units below the top of this room, so it may reach 8 into the
    // strip and they still stay clear of it.
    return inset(0, std::round(strip) - kAboveBar, 0, 0);
}

Label& counter(Object& parent, std::string name, Place place, std::string picture, float textSize) {
    Object& pill = panel(parent, name + "Plate", place, theme::chip()).object();
    ui::picture(pill, "picture", left(20, 0, 26, 26), std::move(picture));
    Label& figure = label(pill, std::move(name), inset(35, 4, 10, 4), {}, {.size = textSize, .bold = true});
    figure.minSize = 7;  // the largest balance has ten digits
    return figure;
}

ThumbButton thumbButton(Object& parent, std::string name, float x, std::string glyph, Color color,
                        Action action) {
    constexpr float kSide = 64;
    Themed<Face> face = theme::coloured(color);
    // Half the side as radius turns the square into a circle.
    face.light.radius = face.dark.radius = kSide / 2;
    Button& round = button(parent, std::move(name), bottom(x, kThumb.y, kSide, kSide),
                           {.face = face, .icon = std::move(glyph)}, std::move(action));
    round.actsOnPress = true;
    round.reach = 6;

    const Face badge{.fill = theme::kNavy, .radius = 12, .edge = kWhite, .outline = 1.5F};
    // A button at x = 128 gets its badge at -22, towards the middle.
    const float inwards = x < 0 ? 22 : -22;  // out of the edge icons' way
    Object& plate = panel(round.object(), "badge", centre(inwards, -24, 32, 22), {badge, badge}).object();
    return {round, label(plate, "count", inset(3, 2, 3, 2), "0", kStrong)};
}

}  // namespace skyrend::display
