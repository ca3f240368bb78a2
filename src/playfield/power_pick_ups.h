#pragma once

#include "engine/core/component.h"

namespace skyrend {

class Plane;

/// Starts one of the plane's powers when the plane flies through it.
class PowerPickUp : public Component {
public:
    void PickUp(Plane& plane);
    void DeleteItem();

private:
    void onContact(Object& other) override;

    virtual void startPower(Plane& plane) = 0;
    /// Whether the end of the Christmas lane takes it away; only these kinds appear there.
    virtual bool endsWithLane() const { return false; }
};

/// Drops one flare that the stock does not pay for.
class AutoFlares : public PowerPickUp {
    void startPower(Plane& plane) override;
};

/// The shield.
class ImmortalityBonus : public PowerPickUp {
    void startPower(Plane& plane) override;
    bool endsWithLane() const override { return true; }
};

/// Invisibility.
class InvisiblePlane : public PowerPickUp {
    void startPower(Plane& plane) override;
};

/// The laser.
class LaserPlanePower : public PowerPickUp {
    void startPower(Plane& plane) override;
};

/// The shock wave.
class ExpandPlayerTrigger : public PowerPickUp {
    void startPower(Plane& plane) override;
    bool endsWithLane() const override { return true; }
};

/// The guns.
class FirePlayerBullets : public PowerPickUp {
    void startPower(Plane& plane) override;
    bool endsWithLane() const override { return true; }
};

/// The booster.
class SpeedBooster : public PowerPickUp {
    void startPower(Plane& plane) override;
};

}  // namespace skyrend
