/*
 * Gives a special plane one power button and counts down its uses. Choosing a plane goes through
 * offer, which hides all buttons, then refills and shows one; a press goes through use, which
 * spends a use and starts the power on the Plane. Plane::isVipPowerInUse ties the two together: it
 * is set here as a power starts, and while it is set the buttons cannot be pressed.
 */
#include "run/in_game_vip_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/gui_manager.h"
#include "flow/plane.h"

namespace skyrend {
namespace {

bool canStartPower() {
    return Plane::instance && !Plane::instance->isVipPowerInUse;
}

}  // namespace

void InGameVipButtons::DisableAll() const {
    for (const Control& control : controls) control.button->setActive(false);
}

void InGameVipButtons::onLateUpdate() {
    buttonPanel->setActive(GUIManager::instance->isRunOnScreen());
    for (const Control& control : controls) control.button->interactable = canStartPower();
}

void InGameVipButtons::offer(Power power) {
    DisableAll();
    Control& control = controls.at(static_cast<std::size_t>(power));
    control.count = kUsesPerRun;
    control.countText->text = std::to_string(control.count);
    control.button->setActive(true);
}

void InGameVipButtons::use(Power power, void (Plane::*start)()) {
    // The buttons' state is refreshed in onLateUpdate, so a press that comes before the refresh is
    // still turned away here, without costing a use.
    if (!canStartPower()) return;
    Control& control = controls.at(static_cast<std::size_t>(power));
    control.countText->text = std::to_string(--control.count);
    // The tenth press takes the count from 1 to 0 and hides the button, but still starts its power
    // below.
    if (control.count <= 0) DisableAll();

    Plane& plane = *Plane::instance;
    // Set before the power starts, so that whatever the power does to the flag is not overwritten.
    plane.isVipPowerInUse = true;
    (plane.*start)();
}

void InGameVipButtons::OnUseShield() {
    use(Power::shield, &Plane::TriggerInvulnerability);
}

void InGameVipButtons::OnUseBooster() {
    use(Power::booster, &Plane::SpeedBooster);
}

void InGameVipButtons::OnUseShockwave() {
    use(Power::shockwave, &Plane::DestroyMissilesInRadiusOfPlane);
}

void InGameVipButtons::OnUseLaser() {
    use(Power::laser, &Plane::DestroyMissilesInRangeOfLaser);
}

void InGameVipButtons::OnUseInvisblility() {
    use(Power::invisibility, &Plane::MakePlaneInvisible);
}

}  // namespace skyrend
