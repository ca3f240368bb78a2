#pragma once

#include "engine/core/color.h"

namespace skyrend {

class Engine;
class GameOverGUI;
class Object;
class UnlockAnnouncement;

GameOverGUI& buildResults(Engine& engine);

namespace results {

/// The width of the blocks that the card stacks.
inline constexpr float kBlockWidth = 304;

void buildFigures(Object& card, GameOverGUI& gui);
void buildPostStatus(Object& card, GameOverGUI& gui);
void buildReward(Object& card, GameOverGUI& gui);
/// The two buttons get the marks that point to what is new.
UnlockAnnouncement& buildUnlocks(Object& card, Object& homeButton, Object& shopButton);
/// The picture over the title, for each kind of ending.
void buildEmblems(Object& column, GameOverGUI& gui);
Object& buildConfetti(Object& screen);

}  // namespace results
}  // namespace skyrend
