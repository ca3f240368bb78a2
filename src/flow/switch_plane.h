#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

class Plane;
class ShopItem;

/// The pick-up that lends the player another plane for ten seconds.
///
/// Its object carries the collider; once taken it stays, unseen, to run the switch.
class SwitchPlane : public Component {
public:
    static constexpr int kSeconds = 10;

    int switchPlaneTimer = kSeconds;
    Handle<ShopItem> current;  ///< the plane lent

    void PickUp();

    /// Gives the player's own plane back at once if a switch is in force, as when a run is left.
    static void endSwitch();

private:
    void onContact(Object& other) override;

    void SwitchPlaneFunctions();
    void DeleteItem();
    Routine SwitchPlaneTimer();
    Routine pop();
    Routine resize(float from, float to);
    Routine blink();

    RoutineId blinking_{};
    Handle<Plane> plane_;  // a later plane is none of this switch's business
};

}  // namespace skyrend
