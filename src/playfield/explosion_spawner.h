#pragma once

#include "engine/core/object.h"
#include "flow/game_mode.h"

namespace skyrend {

/// Sets off explosions, which clear themselves away.
class ExplosionSpawner : public Component {
public:
    static inline Handle<ExplosionSpawner> instance;

    Template explosionEffect;
    Template batExplode;
    Template coinSparkle;
    Template powerSparkle;

    void SpawnExplosion(Vec2 position) const { setOff(explosionEffect, position); }
    void BatExplosion(Vec2 position) const { setOff(batExplode, position); }
    /// Whichever of the two suits the variant being played.
    void explode(Vec2 position) const { isChristmas() ? BatExplosion(position) : SpawnExplosion(position); }
    /// Marks the place where something was collected.
    void sparkleCoin(Vec2 position) const { setOff(coinSparkle, position); }
    void sparklePower(Vec2 position) const { setOff(powerSparkle, position); }

private:
    void onCreate() override { instance = this; }
    void setOff(const Template& effect, Vec2 position) const { object().instantiate(effect, position); }
};

}  // namespace skyrend
