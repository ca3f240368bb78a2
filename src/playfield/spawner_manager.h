/*
 * Gives other code one place to reach the spawners for coins, missiles and pick-ups; `instance` is
 * set when the component is created.
 */
#pragma once

#include "playfield/spawn_in_plane_radius.h"

namespace skyrend {

/// Leads to the three spawners.
class SpawnerManager : public Component {
public:
    static inline Handle<SpawnerManager> instance;

    Handle<SpawnInPlaneRadius> coinspawner;
    Handle<SpawnInPlaneRadius> missilespawner;
    Handle<SpawnInPlaneRadius> bonusspawner;

private:
    void onCreate() override { instance = this; }
};

}  // namespace skyrend
