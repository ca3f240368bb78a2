#pragma once

#include "shop/plane_offer.h"

namespace skyrend {

class Label;

/// The seasonal jet: for one day, a video lets the player take it straight from the main menu.
class USJetFreeTrial : public PlaneOffer {
public:
    static inline Handle<USJetFreeTrial> instance;

    USJetFreeTrial();

    Handle<ShopItem> defaultItem;
    Handle<Object> trialPlaneGo;  ///< the button on the main menu
    Handle<Label> MenuTimerText, panelTimerText;

    void OnClickUSJetTrialPlane() const { openPanel(); }
    static void OnAdCompleted();

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onUpdate() override;

    void openWindow();
    void closeWindow() const;

    bool init_ = false;
};

}  // namespace skyrend
