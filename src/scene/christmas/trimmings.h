#pragma once

#include <string>

#include "scene/widgets/widgets.h"

/// What the Christmas screens are decorated with. They are night scenes, and dark in both looks.
namespace skyrend::christmas {

inline constexpr float kCardWidth = 328;

/// A hidden screen that fades in.
Object& screen(Engine& engine, std::string name);
/// A red plate under a cap of snow, with a title on it.
Object& banner(Object& parent, ui::Place place, std::string title);
/// A string of lights that hangs across the parent, `y` above its top edge.
void garland(Object& parent, float y, float width);
/// The pop-up that tells why the claim of an award failed.
ui::MessagePopup claimErrorPopup(Object& screen, ui::Action ok);

}  // namespace skyrend::christmas
