#pragma once

#include "engine/core/object.h"

namespace skyrend {

class Label;
class ShopItem;

/// The seasonal jet: for one day, a video lets the player take it straight from the main menu.
class USJetFreeTrial : public Component {
public:
    static inline Handle<USJetFreeTrial> instance;

    Handle<ShopItem> defaultItem, trialShopItem;
    Handle<Object> menuUI;
    Handle<Object> trialPlaneGo;  ///< the button on the main menu
    Handle<Object> trialPanel, videoOffer, useButton;
    Handle<Label> MenuTimerText, panelTimerText;

    void OnClickUSJetTrialPlane() const;
    void OnClickCancle() const;
    static void OnClickWatchAd();
    static void OnAdCompleted();
    void OnClickUsePlane() const;

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onUpdate() override;

    void openWindow();
    void closeWindow() const;

    bool init_ = false;
};

}  // namespace skyrend
