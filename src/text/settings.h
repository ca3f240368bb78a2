#pragma once

#include "engine/core/object.h"

namespace skyrend {

/// The options panel. The component lives outside the panel, which is hidden most of the time.
class Settings : public Component {
public:
    static inline Handle<Settings> instance;

    static constexpr int kRotateSteering = 0;
    static constexpr int kTouchHalves = 1;
    static constexpr int kDragSteering = 2;  ///< only while a Christmas run lasts

    int controllerIndex = kRotateSteering;

    Handle<Object> settingsGUI;
    Handle<Object> credits;
    /// The objective rows of the career's in-run display, which the overlay switch shows or hides.
    Handle<Object> overlayObj;

    void Sound();
    /// Matches the sound button's icon to the master volume.
    void CheckSound();
    void Controls();
    void Tutorial();
    void OnClickOverlay();
    void OnDarkModeClick();
    /// Shows the credits when they are hidden, and hides them when they are shown.
    void OnClickCredits();
    void OnClickHelpAndSupport();
    void Home();
};

}  // namespace skyrend
