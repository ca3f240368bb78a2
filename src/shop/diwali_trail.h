#pragma once

#include "engine/core/object.h"

namespace skyrend {

class ShopItem;

/// The festival panel: on the festival's days it opens by itself and offers a plane for a video.
class DiwaliTrail : public Component {
public:
    static inline Handle<DiwaliTrail> instance;

    Handle<ShopItem> trialShopItem;
    Handle<Object> menuUI;
    Handle<Object> trialPanel, videoOffer, useButton;

    void OnClickTrialPlane();
    void OnClickCancle();
    void OnClickWatchAd();
    void OnAdCompleted();
    void OnClickUsePlane();

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    void openOnFestivalDays();
};

}  // namespace skyrend
