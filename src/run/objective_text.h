#pragma once

#include <string>

#include "run/objective.h"

namespace skyrend {

/// The screens word an objective slightly differently.
enum class Wording {
    goal,         ///< the briefing: "Collect 1 Power-up"
    progress,     ///< the pause screen and the career's results: "Collect 5 Coins (2/5 done)" until done
    eventResult,  ///< an event's results: the seconds always follow, and power-ups are singular once done
    eventLadder,  ///< the events screen: the goal alone, power-ups always in the plural
};

/// "Level 12".
std::string levelCaption(int level);

std::string describe(const Objective& objective, Wording wording);
/// What the display announces when the objective is met.
const std::string& completionMessage(const Objective& objective);
/// The kind in a word or two, such as "Flares Hit".
const std::string& shortName(ObjectiveKind kind);
/// The kind's glyph among the icons.
std::string glyphOf(ObjectiveKind kind);

}  // namespace skyrend
