#pragma once

#include <array>
#include <string>

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class Image;
class Label;

/// The options panel. The component lives outside the panel, which is hidden most of the time.
class Settings : public Component {
public:
    static inline Handle<Settings> instance;

    static constexpr int kRotateSteering = 0;
    static constexpr int kTouchHalves = 1;
    static constexpr int kDragSteering = 2;  ///< only while a Christmas run lasts

    // Places in the panel's look lists.
    static constexpr Slot kCloseButton{0};
    static constexpr Slot kBackground{1};
    static constexpr Slot kCaptions{0, 2};

    int controllerIndex = kRotateSteering;

    Handle<Object> settingsGUI;
    Handle<Object> credits;
    /// The objective rows of the career's in-run display, which the overlay switch shows or hides.
    Handle<Object> overlayObj;

    Handle<Image> soundButtonimage, controlButtonimage, darkModeIcon, overlayImg;
    std::array<std::string, 2> controlSprite;       ///< by scheme
    std::array<std::string, 3> darkModeIconSprite;  ///< dark, light, automatic
    struct {
        Color off, on;
    } overlayImgColors;

    Handle<Label> optionText, soundText, controlText, tutorialText, rateusText, overlayText, darkModeText;
    Handle<Label> helpAndSupportText, autoInfoText, overlayStatusText, closeButtonText;

    void Sound();
    /// Matches the sound button's icon to the master volume.
    void CheckSound();
    void Controls();
    /// Goes back to the stored scheme.
    void restoreControlScheme();
    void Tutorial();
    void OnClickOverlay();
    void OnDarkModeClick();
    /// Shows the credits when they are hidden, and hides them when they are shown.
    void OnClickCredits();
    void OnClickHelpAndSupport();
    void Home();

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    Routine LocalizeText();
    void showControl();
    void showOverlay();
    void showAppearance();
};

}  // namespace skyrend
