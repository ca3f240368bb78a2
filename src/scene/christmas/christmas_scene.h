#pragma once

namespace skyrend {

class ChristmasGameOverGUI;
class ChristmasInGameGUI;
class ChristmasPreGameGUI;
class Engine;
class XmasLeaderboardData;

ChristmasInGameGUI& buildChristmasDisplay(Engine& engine);
/// Each of these two holds a copy of the board.
ChristmasPreGameGUI& buildChristmasBriefing(Engine& engine, XmasLeaderboardData& boards);
ChristmasGameOverGUI& buildChristmasResults(Engine& engine, XmasLeaderboardData& boards);

}  // namespace skyrend
