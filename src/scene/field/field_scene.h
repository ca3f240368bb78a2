#pragma once

namespace skyrend {

class Engine;
class Object;

/// The spawners with all that they spawn, the explosions and the clearing of the field.
void buildPlayField(Engine& engine);
/// Part of the interface, so that no clock or button hides the warning of a missile.
void buildEdgeIcons(Engine& engine);

/// The two cloud fields, for the camera to switch between. They follow the plane and the look by themselves.
Object& buildNormalClouds(Engine& engine);
Object& buildChristmasClouds(Engine& engine);

}  // namespace skyrend
