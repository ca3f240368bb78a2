#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

class Button;
class Label;

/// Makes the player's plane, and drops its flares and fires its bullets.
class PlayerManager : public Component {
public:
    using Objects = std::vector<Handle<Object>>;

    static inline Handle<PlayerManager> instance;

    Template planeToSpawn;
    Template FlaresCollider;
    Template bullets;

    Objects FlareContainer;
    Objects bulletsContainer;
    float FlaresDeploymentTimer = 5;
    float bulletsDeploymentTimer = 5;
    int flaresCount = 0;

    // The flare controls of the two in-run displays.
    Handle<Object> FlareButtonGO;
    Handle<Button> FlareButtonNC;
    Handle<Button> extraFlaresbtn;
    Handle<Label> flareCountText;
    Handle<Label> flareCountTextNC;

    void SpawnNewPlane();
    /// Destroys the plane, if there is one, and makes a fresh one.
    void renewPlane();
    /// Brings a new plane after a death in a match.
    void SpawnMultiPlane();

    void SetupFlaresPlayerPrefs();
    void showFlareCount() const;
    /// Both flare buttons and the button that buys more.
    void showFlareButtons(bool shown) const;

    void DeployFlares();
    /// These two are called every frame, and act when the next flare or shot is due.
    void DeployFlaresContinuously();
    void SpawnPlayerBullets();

    void destroyFlares();
    void destroyBullets();

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    Routine SpawnMultiPlaneCo();
    Routine countedFlare();
    Routine dropFlare();
    void fireFrom(const Object& muzzle);
    Routine launch(Template kind, Transform from, Objects* container, float lifetime);

    double nextFire = 0;
    double nextFlare = 0;
};

}  // namespace skyrend
