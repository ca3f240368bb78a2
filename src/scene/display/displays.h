#pragma once

namespace skyrend {

class Engine;
class GUIManager;
class PlayerManager;

/// The button of a special plane's power. It serves every display and lies under their pop-ups.
void buildPowerButtons(Engine& engine);
/// The display of career and events, and that of the other modes.
void buildDisplays(Engine& engine, GUIManager& gui, PlayerManager& player);

}  // namespace skyrend
