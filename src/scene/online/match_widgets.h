#pragma once

#include "online/competitor.h"
#include "scene/widgets/widgets.h"

namespace skyrend::ui {

/// One side of a duel: plane, picture, name and country, in a column 128 units wide and 136 tall.
CompetitorView duelist(Object& parent, std::string name, Place place);

/// A coin beside a large figure, together 160 units wide.
Label& coinFigure(Object& parent, std::string name, Vec2 anchor, Vec2 position);

}  // namespace skyrend::ui
