#pragma once

#include <string>

#include "scene/widgets/widgets.h"

namespace skyrend {
class ChristmasBoardHost;
}

/// What the Christmas screens are decorated with. They are night scenes, and dark in both looks.
namespace skyrend::christmas {

inline constexpr float kCardWidth = 328;

/// A hidden screen that fades in.
Object& screen(Engine& engine, std::string name);
/// A red plate under a cap of snow, with a title on it.
Object& banner(Object& parent, ui::Place place, std::string title);
/// A string of lights that hangs across the parent, `y` above its top edge.
void garland(Object& parent, float y, float width);
/// The two pop-ups that tell how the claim of an award went.
void claimPopups(ChristmasBoardHost& host);

}  // namespace skyrend::christmas
