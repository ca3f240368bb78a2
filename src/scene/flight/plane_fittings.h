#pragma once

#include "engine/effects/particles.h"

namespace skyrend {

class Plane;
class PlaneProperties;

/// Fire that streams backwards from a nozzle, `size` wide in the plane's own units.
ParticleStyle jetFire(float size, Color core, Color tip);

/// What only some planes show: rotors, lights, engine fire and the front shield.
void addSpecialObjects(Plane& plane, PlaneProperties& looks);

/// What shows a running power: shield, shock wave, booster flames, laser and the rings of invisibility.
void addPowerEffects(Plane& plane, PlaneProperties& looks);

}  // namespace skyrend
