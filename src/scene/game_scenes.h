#pragma once

namespace skyrend {

class Engine;

/// Opens the splash, which leads to the main scene.
void startGame(Engine& engine);

}  // namespace skyrend
