#pragma once

namespace skyrend {

class Engine;
class Settings;

/// The options panel and the credits over it.
void buildOptions(Engine& engine);
void buildCredits(Engine& engine, Settings& settings);

}  // namespace skyrend
