#pragma once

namespace skyrend {

class Engine;

/// Builds the managers, the field and every screen.
void buildMainScene(Engine& engine);

}  // namespace skyrend
