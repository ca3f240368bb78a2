#pragma once

namespace skyrend {

class Engine;
class GUIManager;

/// The briefing of survival and time attack, then the career's.
void buildBriefings(Engine& engine, GUIManager& gui);

}  // namespace skyrend
