#pragma once

#include "online/competitor.h"
#include "scene/widgets/widgets.h"

namespace skyrend::ui {

/// A label for a name or a country that comes from the server: plain, and cut to fit.
Label& outsideText(Object& parent, std::string name, Place place, const TextStyle& style);

/// One side of a duel: plane, picture, name and country, in a column 128 units wide and 136 tall.
CompetitorView duelist(Object& parent, std::string name, Place place);

/// A coin beside a large figure, together 160 units wide.
Label& coinFigure(Object& parent, std::string name, Vec2 anchor, Vec2 position);

/// The coin counter in one object, which the tall-screen layout moves.
Label& matchCoins(Object& screen, Action buy);

}  // namespace skyrend::ui
