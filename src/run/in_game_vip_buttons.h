#pragma once

#include <array>

#include "engine/core/object.h"

namespace skyrend {

class Button;
class Label;
class Plane;

/// The button that starts a special plane's own power, ten times a run.
class InGameVipButtons : public Component {
public:
    enum class Power { shield, booster, shockwave, laser, invisibility };

    static constexpr std::size_t kPowers = 5;
    static constexpr int kUsesPerRun = 10;

    struct Control {
        Handle<Button> button;
        Handle<Label> countText;
        int count = 0;
    };

    static inline Handle<InGameVipButtons> instance;

    Handle<Object> buttonPanel;  ///< on screen only during play
    std::array<Control, kPowers> controls;

    void DisableAll() const;
    /// Each shows its power's button in place of any other, usable and with all its uses.
    void ShieldPlaneSelected() { offer(Power::shield); }
    void BoosterPlaneSelected() { offer(Power::booster); }
    void ShockwavePlaneSelected() { offer(Power::shockwave); }
    void LaserPlaneSelected() { offer(Power::laser); }
    void InvisiblePlaneSelected() { offer(Power::invisibility); }

    void OnUseShield();
    void OnUseBooster();
    void OnUseShockwave();
    void OnUseLaser();
    void OnUseInvisblility();

private:
    void onCreate() override { instance = this; }
    void onShow() override { DisableAll(); }
    /// The buttons are usable whenever there is a plane whose `isVipPowerInUse` is clear.
    void onLateUpdate() override;

    void offer(Power power);
    void use(Power power, void (Plane::*start)());
};

}  // namespace skyrend
