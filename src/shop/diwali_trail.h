#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace skyrend {

class ShopItem;

/// The festival panel: on the festival's days it opens by itself and offers a plane for a video.
class DiwaliTrail : public Component {
public:
    static constexpr std::string_view kEve = "2018-10-31", kFirstDay = "2018-11-05", kLastDay = "2018-11-15";

    static inline Handle<DiwaliTrail> instance;

    Handle<ShopItem> trialShopItem;
    Handle<Object> menuUI;
    Handle<Object> trialPanel, videoOffer, useButton;

    void OnClickTrialPlane() const;
    void OnClickCancle() const;
    static void OnClickWatchAd();
    void OnAdCompleted() const;
    void OnClickUsePlane() const;

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    void openOnFestivalDays() const;
};

}  // namespace skyrend
