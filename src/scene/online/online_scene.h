#pragma once

namespace skyrend {

class Engine;
class GUIManager;

/// Puts the scorers on the match panels of the display, which must have been built.
void buildMatchPanels(GUIManager& gui);
/// Both lobbies, and over them the pop-ups of a lost match.
void buildLobbies(Engine& engine, GUIManager& gui);
void buildMatchResults(Engine& engine, GUIManager& gui);

}  // namespace skyrend
