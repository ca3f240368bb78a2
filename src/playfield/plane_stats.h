#pragma once

#include <string>

namespace skyrend {

class DataNode;

/// How a plane flies and fights, and its picture.
struct PlaneStats {
    static PlaneStats read(const DataNode& entry);

    std::string spriteImage;    ///< such as "planes/glider"
    float SpeedMultiplier = 2;  ///< units a second
    float steeringPower = 180;  ///< degrees a second
    float fireRate = 0.5F;      ///< seconds between shots
    bool isShootingPlane = false;
    bool backFire = false;
    bool isAutoFlaresPlane = false;
};

}  // namespace skyrend
