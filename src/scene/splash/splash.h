#pragma once

namespace skyrend {

class Engine;

/// The game's logo over a chase through the clouds; it loads the main scene.
void buildSplash(Engine& engine);

}  // namespace skyrend
