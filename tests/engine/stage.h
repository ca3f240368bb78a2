#pragma once

#include "support/game_driver.h"

namespace skyrend {

/// A running engine with an empty scene.
inline GameDriver emptyStage() {
    return GameDriver{{.scene = [](Engine& /*engine*/) {}}};
}

}  // namespace skyrend
