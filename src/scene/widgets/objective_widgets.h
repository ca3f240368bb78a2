#pragma once

#include "run/objective_dots.h"
#include "run/objective_list.h"
#include "scene/widgets/place.h"

namespace skyrend::ui {

/// Up to five rows as wide as the place, 52 units apart or as the height allows (36 is the least that holds
/// two lines). The rows' labels are named "objective0" to "objective4".
ObjectiveList& objectiveList(Object& parent, Place place);

/// A pill 20 units high, which grows leftwards from the place (to 80 at most); named "objectiveDots".
ObjectiveDots& objectiveDots(Object& parent, Place place);
/// The same dots in a recess, after the count of objectives done: progress that reads as such on a card.
ObjectiveDots& objectiveTally(Object& parent, Place place);

}  // namespace skyrend::ui
