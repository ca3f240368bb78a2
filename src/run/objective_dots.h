#pragma once

#include <array>

#include "engine/core/object.h"
#include "flow/look.h"
#include "run/objective.h"

namespace skyrend {

/// A pill with one dot for each objective. The dots fill from the left, whichever objective is done.
class ObjectiveDots : public Component {
public:
    std::array<Handle<Image>, kObjectiveKinds> objImages;
    Color pendingColor, doneColor;
    float rightEnd = 0;
    /// Where a screen wants the count said too: "done/all", in this much room before the dots.
    Handle<Label> tally;
    float tallyWidth = 0;

    /// Hides the pill when there are no objectives.
    void show(const Objectives& objectives) const;
};

}  // namespace skyrend
