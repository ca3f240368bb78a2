#pragma once

#include <array>

#include "engine/core/object.h"
#include "flow/look.h"
#include "run/objective.h"

namespace skyrend {

class ObjectiveDots;

/// The objectives as the display shows them during a run: a counter for each, and their dots.
class ObjectiveOverlay : public Component {
public:
    /// The animations of a row's glyph and of the dots.
    static constexpr std::string_view kComplete = "Complete", kScale = "Scale";

    struct Row {
        Handle<Image> plate;
        Handle<Image> glyph;
        Handle<Label> name;
        Handle<Label> value;
    };

    std::array<Row, kObjectiveKinds> rows;
    Handle<ObjectiveDots> objIndicatorGo;
    Themed<Face> openFace;
    Face doneFace;

    /// The row of the time shows the whole seconds of `clock`, as the clock and the results do, so it never
    /// reads full before its goal is met.
    void show(const Objectives& objectives, float clock) const;
    void celebrate(std::size_t row) const;

private:
    void fill(const Row& row, const Objective& objective, float clock) const;
    static void giveWayToTheFigure(const Row& row);
};

}  // namespace skyrend
