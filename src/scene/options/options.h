#pragma once

namespace skyrend {

class Engine;
class Object;
class Settings;

/// The options panel and the credits over it. The overlay switch shows or hides `objectiveRows`.
void buildOptions(Engine& engine, Object& objectiveRows);
void buildCredits(Engine& engine, Settings& settings);

}  // namespace skyrend
