#pragma once

#include <string>

#include "engine/core/component.h"

namespace skyrend {

class Body;
class Collider;
class Sprite;

/// Chases the plane until it hits something or burns out. A bat is a missile that flies straight backwards.
class Missile : public Component {
public:
    static constexpr float kTopSpeed = 6;

    float steeringPower = 3;     ///< radians a second
    float SpeedMultiplier = 20;  ///< the thrust, which also tells the kind
    Handle<Body> rigid;
    float suicideTime = 30;
    Handle<Sprite> sprite;
    Handle<Collider> col;
    std::string darkModeMissile;
    std::string normalMissile;

    bool suicided = false;
    bool HitFlares = false;
    bool HitBatWingShield = false;
    bool isOutofScreen = false;

    /// Begins the burn-out.
    void Suicide();
    void Explode();
    void DeleteItem();

private:
    void onShow() override;
    void onPhysicsStep() override { MoveMissile(); }
    void onUpdate() override;
    void onContact(Object& other) override;

    Routine SuicideRoutine();
    Routine SelfDestroyRoutine();
    void RotateMissile();
    void MoveMissile();
    void RemoveFromlist();
    /// The explosion without its sound.
    void blowUp();
};

}  // namespace skyrend
