/*
 * Draws the running counters of a run, one row per objective, and passes the same list on to the
 * dots. InGameGUI calls show after each check of the objectives, and celebrate when one is met
 * during play. Rows are matched to objectives by position in the list, not by kind.
 */
#include "run/objective_overlay.h"

#include <fmt/core.h>

#include "engine/effects/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/objective_dots.h"
#include "run/objective_text.h"
#include "text/localization_manager.h"

namespace skyrend {

void ObjectiveOverlay::show(const Objectives& objectives, float clock) const {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].plate->setActive(i < objectives.size());
        // Rows beyond the list are only hidden; their old contents stay until they are used again.
        if (i < objectives.size()) fill(rows[i], objectives[i], clock);
    }
    objIndicatorGo->show(objectives);
}

void ObjectiveOverlay::fill(const Row& row, const Objective& objective, float clock) const {
    row.plate->face = objective.done ? doneFace : Look::of(object()).pick(openFace);
    row.glyph->face.picture = "icons/" + (objective.done ? "check" : glyphOf(objective.kind));
    row.name->text = shortName(objective.kind);
    // Time is cut to whole seconds, not rounded: 59.8 of 60 reads 59/60.
    row.value->text =
        objective.kind == ObjectiveKind::survivalTime
            ? LocalizationManager::withUnit(fmt::format("{}/{}", static_cast<int>(clock), objective.goal),
                                            LocalizationManager::secondsShortString)
            : fmt::format("{}/{}", objective.progress, objective.goal);
    // Must follow the new texts, because the space left for the name depends on the width of the
    // figure just written.
    giveWayToTheFigure(row);
}

// The name and the figure share the row's words; the name ends short of the figure, so that a long name
// shrinks rather than runs into it.
void ObjectiveOverlay::giveWayToTheFigure(const Row& row) {
    constexpr float kGap = 6;
    const Object& figure = row.value->object();
    Object& name = row.name->object();
    // With a figure area 120 wide centred at 0 and a text of 40, taken is 46. The name becomes 74
    // wide and its centre moves to -23, so it keeps the left edge at -60 and ends at 14.
    const float taken = row.value->textArea().size().x + kGap;
    name.size.x = figure.size.x - taken;
    name.position.x = figure.position.x - taken / 2;
}

void ObjectiveOverlay::celebrate(std::size_t row) const {
    // The row is the objective's position in the list last shown; at() throws if there is no such
    // row.
    rows.at(row).glyph->object().get<Animator>()->trigger(kComplete);
    objIndicatorGo->object().get<Animator>()->trigger(kScale);
}

}  // namespace skyrend
