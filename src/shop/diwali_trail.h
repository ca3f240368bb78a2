#pragma once

#include <string_view>

#include "shop/plane_offer.h"

namespace skyrend {

/// The festival panel: on the festival's days it opens by itself and offers a plane for a video.
class DiwaliTrail : public PlaneOffer {
public:
    static constexpr std::string_view kEve = "2018-10-31", kFirstDay = "2018-11-05", kLastDay = "2018-11-15";

    static inline Handle<DiwaliTrail> instance;

    DiwaliTrail();

    void OnClickTrialPlane() const { openPanel(); }
    void OnAdCompleted() const { showUseButton(true); }

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    void openOnFestivalDays() const;
};

}  // namespace skyrend
