/*
 * Builds two small groups of widgets for the match panels and hands back the parts a caller has to
 * fill in, such as texts and pictures.
 */
#include "scene/online/match_widgets.h"

#include "scene/widgets/plane_icon_widget.h"
#include "shop/plane_icon.h"

namespace skyrend::ui {

CompetitorView duelist(Object& parent, std::string name, Place place) {
    Object& column = group(parent, std::move(name), place);
    Object& sky = panel(column, "sky", top(0, -48, 112, 96), theme::plate(theme::kCareer)).object();
    PlaneIcon& plane = planeIcon(sky, "plane", centre(0, 0, 84, 84));
    plane.castsShadow = true;
    return {.root = column,
            .plane = plane,
            .picture = picture(sky, "picture", bottom(-44, 12, 32, 32), "art/avatar"),
            .name = outsideText(column, "name", top(0, -111, 128, 18), kStrong),
            .country = outsideText(column, "country", top(0, -128, 128, 14), kNote)};
}

Label& coinFigure(Object& parent, std::string name, Vec2 anchor, Vec2 position) {
    // The coin, 28 wide and centred at 24, ends at 38; the figure starts at 44 and is left 160 -
    // 44 - 12 = 104 units.
    Object& holder = group(parent, name + "Figure", {anchor, position, {160, 32}});
    picture(holder, "coin", left(24, 0, 28, 28), "art/coin");
    return label(holder, std::move(name), inset(44, 0, 12, 0), {}, kTitle);
}

}  // namespace skyrend::ui
