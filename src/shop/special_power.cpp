/*
 * Turns a plane's power into flags of the save record and, for the powers with buttons in a run,
 * sets up those buttons. Granting only adds, so changing planes means clearing first, as
 * `takePowerOf` does.
 */
#include "shop/special_power.h"

#include "flow/save_manager.h"
#include "run/in_game_vip_buttons.h"
#include "shop/shop_item.h"

namespace skyrend {

void clearSpecialPlaneFlags() {
    clearSpecialPlaneFlags(savedState());
}

void grantSpecialPower(SpecialPower power) {
    SaveState& state = savedState();
    InGameVipButtons& buttons = *InGameVipButtons::instance;
    switch (power) {
        case SpecialPower::none: break;
        // Flares and the shooter have no button to prepare here; their flag is all that is set.
        case SpecialPower::flares: state.flarePlaneSelected = true; break;
        case SpecialPower::shooter: state.shooterPlaneSelected = true; break;
        case SpecialPower::shield:
            state.shieldPlaneSelected = true;
            buttons.ShieldPlaneSelected();
            break;
        case SpecialPower::booster:
            state.boosterPlaneSelected = true;
            buttons.BoosterPlaneSelected();
            break;
        case SpecialPower::shockwave:
            state.shockwavePlaneSelected = true;
            buttons.ShockwavePlaneSelected();
            break;
        case SpecialPower::laser:
            state.laserPlaneSelected = true;
            buttons.LaserPlaneSelected();
            break;
        case SpecialPower::invisibility:
            state.invisiblePlaneSelected = true;
            buttons.InvisiblePlaneSelected();
            break;
    }
}

void takePowerOf(const ShopItem& plane) {
    InGameVipButtons::instance->DisableAll();
    // Clearing has to precede granting: after a shield plane, a laser plane would otherwise fly
    // with both flags set, and in the reverse order it would lose its own.
    clearSpecialPlaneFlags();
    grantSpecialPower(plane.power);
}

}  // namespace skyrend
