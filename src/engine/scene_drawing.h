#pragma once

#include "engine/core/math.h"

namespace skyrend {

class Object;
class Painter;

/// Draws all that is shown under `root`, layer by layer.
void drawWorld(Painter& painter, const Object& root, const Transform& toScreen);
/// Draws all that is shown under `root`, each object before its children.
void drawInterface(Painter& painter, const Object& root, const Transform& toScreen);

}  // namespace skyrend
