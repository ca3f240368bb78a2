/*
 * Declares the coin screen, which rewrites its coin count on showing and on every update, so a
 * purchase or a reward appears without anyone notifying it.
 */
#pragma once

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

/// The coin screen, which returns to whichever screen `MissionManager::previousMenu` names.
class CoinsGUI : public Component {
public:
    // Slots number the faces and colours in this screen's Look, so they must agree with its order.
    static constexpr Slot kTabFace{0}, kBottomButtonFace{2}, kBackFace{3}, kTileFace{4}, kVideoIconFace{5};
    static constexpr Slot kVersionColor{0, 2};

    static inline Handle<CoinsGUI> instance;

    Handle<Label> specialPointsText;
    Handle<Object> topBar, coinPlate, coinImage, backButton, versionText;

    void onHomeButtonClick() const;
    void Deactivate() const { setActive(false); }

private:
    void onCreate() override;
    void onShow() override;
    void onUpdate() override { showCoins(); }

    void SetupIPhoneX() const;
    void showCoins() const;
};

}  // namespace skyrend
