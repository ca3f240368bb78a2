#pragma once

#include "scene/widgets/place.h"

namespace skyrend {

class EventPregame;
class Object;

/// The card of the day's challenges, named "ladder".
Object& buildEventLadder(EventPregame& gui, ui::Place place);

}  // namespace skyrend
