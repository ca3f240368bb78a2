#pragma once

namespace skyrend {

class ChristmasGameOverGUI;
class ChristmasInGameGUI;
class ChristmasPreGameGUI;
class Engine;

ChristmasInGameGUI& buildChristmasDisplay(Engine& engine);
ChristmasPreGameGUI& buildChristmasBriefing(Engine& engine);
ChristmasGameOverGUI& buildChristmasResults(Engine& engine);

}  // namespace skyrend
