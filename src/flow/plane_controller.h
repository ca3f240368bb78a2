#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

class Body;
class Collider;
class FixedTouchField;

/// Flies the plane along its heading, and steers it by the joystick or by a drag across the Christmas lane.
class PlaneController : public Component {
public:
    static inline Handle<PlaneController> instance;

    Handle<Body> rigid;
    Handle<Collider> planeColl;
    Handle<Object> xmasCollider;  ///< the line behind the plane at which the Christmas lane ends
    Handle<FixedTouchField> touchField;

    float SpeedMultiplier = 2;  ///< units a second, a running boost included
    float steeringPower = 180;  ///< degrees a second
    float fireRate = 0.5F;      ///< seconds between shots
    float nextFlareTime = 15;   ///< seconds between free flares
    bool backFire = false;
    bool isAutoFlares = false;

private:
    void onCreate() override { instance = this; }
    void onPhysicsStep() override { MovePlane(); }
    void onUpdate() override;
    void onLateUpdate() override;

    void MovePlane();
    void RotatePlane();
    void DragPlane();
    void ResetPlanePosition();
};

}  // namespace skyrend
