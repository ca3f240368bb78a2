#pragma once

#include <vector>

#include "engine/core/object.h"
#include "playfield/missile_ladders.h"

namespace skyrend {

/// Puts missiles, coin points or pick-ups on the field, one at a time and out of sight.
class SpawnInPlaneRadius : public Component {
public:
    enum class ObjectTypeSpawn { missiles, points, bonus };

    explicit SpawnInPlaneRadius(ObjectTypeSpawn type) : objectTypeSpawn(type) {}

    std::vector<Template> missiles;  ///< from the first kind to appear to the last
    std::vector<Template> points;
    std::vector<Template> bonus;
    std::vector<Template> xmasBonus;
    Template xmasMissile;
    MissileLadders ladders;

    float spawnSecondsOffset = 2;  ///< from a request to its spawn
    float spawnRadius = 15;
    float secondsToSpawn = 5;
    ObjectTypeSpawn objectTypeSpawn;
    bool spawnWhenTaken = false;  ///< spawns only on request
    bool spawnAtStart = true;

    /// Spawns one item that many seconds into play.
    void CallSpawnItem(float offset);

private:
    void onStart() override;

    Routine spawnItemRoutine();
    float requestDelay() const;
    Routine SpawnItem(float offsetTime);
    void spawnMissile(Vec2 plane);
    void spawnPoint(Vec2 plane);
    void spawnBonus(Vec2 plane);
    const Template* climbLadder();
    Vec2 placeAround(Vec2 plane) const;
    Vec2 placeInLane(Vec2 plane, float ahead) const;
};

}  // namespace skyrend
