#pragma once

#include <array>

#include "engine/core/object.h"
#include "flow/look.h"
#include "run/objective_text.h"

namespace skyrend {

/// The rows that list objectives on the briefing, the pause screen and the results.
class ObjectiveList : public Component {
public:
    struct Row {
        Handle<Image> plate;
        Handle<Image> glyph;
        Handle<Label> text;
        Handle<Image> tick;
        Handle<Object> checkMark;
    };
    /// How a row in one state is painted.
    struct RowStyle {
        Themed<Face> plate;
        Themed<Color> text;
        Themed<Face> tick;
    };

    std::array<Row, kObjectiveKinds> rows;
    /// Open is an objective that the run may still meet; missed, one that a lost run did not.
    RowStyle plain, open, missed, done;
    bool listsALoss = false;  ///< the results of a run that is over, where what was not met is missed

    /// One row each, centred in the list's height. Wordings that tell progress also colour the rows by it.
    void show(const Objectives& objectives, Wording wording) const;
    /// The same in a list just tall enough for the rows, up to `tallest`; without any it is hidden.
    void showFitted(const Objectives& objectives, Wording wording, float tallest) const;
    void clear() const { show({}, Wording::goal); }

private:
    void fill(const Row& row, const Objective& objective, Wording wording) const;
};

}  // namespace skyrend
