#pragma once

#include "engine/core/object.h"

namespace skyrend {

/// The one template that every plane is made from. `laneControls` are the Christmas controls in the
/// interface.
Template planeTemplate(Object& laneControls);

}  // namespace skyrend
