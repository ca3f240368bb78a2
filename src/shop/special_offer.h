#pragma once

#include "engine/core/object.h"

namespace skyrend {

class Label;

/// Happy hours: one video a day doubles the coins of every run for half an hour.
///
/// It sits on an object that is never hidden, so that the half hour ends whichever screen is open.
class SpecialOffer : public Component {
public:
    static inline Handle<SpecialOffer> instance;

    Handle<Object> happyHoursGO;      ///< the button on the main menu
    Handle<Object> happyHoursBanner;  ///< the panel
    Handle<Object> watchVideoBtn, startHHButton;
    Handle<Label> hhCaption;  ///< over the button's timer: a call to get them, or while they run their name
    Handle<Label> hhTimerText, validText;
    Handle<Label>
        endsInText;  ///< over `validText`: the offer's end, or while the half hour runs its time left

    void OnClickHappyHoursBanner(bool isOn) const;
    static void OnClickWatchAd();
    void OnAdCompleted() const;

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void onUpdate() override;

    bool isWindowOpen() const;
    void rollWindow() const;

    double hhSLeft = 0;  // seconds left of the happy hours while they run, else of the day's window
};

}  // namespace skyrend
