#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// Gives the back key its meaning on every screen, and stops the game while the player is away from it.
class BackHomeManager : public Component {
private:
    void onUpdate() override;
    void onFocusChange(bool hasFocus) override;

    /// Applies the first rule that fits what is on screen, and only that one.
    void goBack() const;
    void goBackInRun() const;
    void goBackOnMainMenu() const;
};

}  // namespace skyrend
