/*
 * Builds the stats from a data entry, passing a lower and an upper bound with each number.
 */
#include "playfield/plane_stats.h"

#include "engine/data/data_values.h"

namespace skyrend {

PlaneStats PlaneStats::read(const DataNode& entry) {
    // Designated initialisers have to follow the order in which PlaneStats declares its fields.
    return {.spriteImage = entry["picture"].text(),
            .SpeedMultiplier = entry["speed"].number(1, 12),
            .steeringPower = entry["turn"].number(30, 720),
            .fireRate = entry["fireRate"].number(0.01F, 5),
            .isShootingPlane = readFlag(entry, "shooting"),
            .backFire = readFlag(entry, "backFire"),
            .isAutoFlaresPlane = readFlag(entry, "autoFlares")};
}

}  // namespace skyrend
