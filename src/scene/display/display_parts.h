#pragma once

#include "playfield/floating_text.h"
#include "run/in_game_gui.h"
#include "scene/widgets/widgets.h"

/// What the displays of a run are made of.
namespace skyrend::display {

/// The middle of the top bar, and the place at its right end.
inline constexpr float kBarY = -32;
inline constexpr ui::Place kCornerButton = ui::top(146, kBarY, 44, 44);
/// The place of a counter in the top bar.
constexpr ui::Place inBar(float x, float width) {
    return ui::top(x, kBarY, width, 40);
}
/// The flares and the power lie to either side of the joystick, this far from the middle and the bottom.
inline constexpr Vec2 kThumb{128, 124};

/// The screen less the strip at its top in which the edge icons run: the room for a display's bar and rows.
ui::Place belowEdgeIcons(const Object& screen);

/// A pill with a picture at its left and a figure, which has the given name.
Label& counter(Object& parent, std::string name, ui::Place place, std::string picture, float textSize);

/// A round button that acts as it is pressed, with a badge for the uses left.
struct ThumbButton {
    Button& button;
    Label& count;
};
ThumbButton thumbButton(Object& parent, std::string name, float x, std::string glyph, Color color,
                        ui::Action action);

/// Its words are the label "text".
template <std::derived_from<FloatingText> Text>
Text& floatingText(Object& parent, std::string name, ui::Place place, float size, Color color) {
    Object& holder = ui::group(parent, std::move(name), place);
    auto& floating = holder.add<Text>();
    floating.text = ui::label(holder, "text", ui::fill(), {}, {.size = size, .bold = true, .onSky = true});
    floating.text->color = color;
    return floating;
}

/// The level, the objectives' rows and dots, their announcement and the hint about them.
void buildObjectives(InGameGUI& gui);
void buildCompletionPanel(InGameGUI& gui);
void buildExtraFlaresOffer(InGameGUI& gui);

}  // namespace skyrend::display
