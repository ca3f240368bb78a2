#pragma once

namespace skyrend {

class Engine;
class Object;

/// The spawners with all that they spawn, the explosions, the edge icons and the clearing of the field.
void buildPlayField(Engine& engine);

/// The two cloud fields, for the camera to switch between. They follow the plane and the look by themselves.
Object& buildNormalClouds(Engine& engine);
Object& buildChristmasClouds(Engine& engine);

}  // namespace skyrend
