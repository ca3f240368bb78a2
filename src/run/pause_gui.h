#pragma once

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class ObjectiveDots;
class ObjectiveList;

/// The pause screen, and the sound switch that it shares with the main menu and the options.
class PauseGUI : public Component {
public:
    static constexpr Slot kResumeFace{0}, kHomeFace{1}, kTitleFace{2}, kDotsFace{3}, kTutorialFace{4};

    static inline Handle<PauseGUI> instance;

    Handle<Image> soundButtonIcon;
    Handle<ObjectiveList> missionsText;
    Handle<ObjectiveDots> objIndicatorGo;
    Handle<Image> illustration;  ///< stands in for the list in a run without objectives
    Handle<Object> card;         ///< the panel of the pause, whose place the Christmas tips take
    Handle<Object> xmasTutorial, page1, page2;

    /// Stops the run and shows its objectives.
    void Activate();
    void Deactivate() const { setActive(false); }

    void OnCloseButtonClick() const;
    void onHomeButtonClick() const;
    /// `num` is the tutorial's `menuType`.
    void OnTutorialButtonClick(int num) const;
    void OnClickNextBackBtn(bool isPage1) const;
    void OnClickCloseT() const;

    void OnSoundButtonClick() const;
    /// Matches the icons of all three sound buttons to the master volume.
    void showSoundEverywhere() const;
    void SoundImage() const;
    void SoundImageMainMenu() const;

private:
    void onCreate() override { instance = this; }
    void onHide() override { showChristmasTips(false); }

    void ShowMissionsWithColors() const;
    void showChristmasTips(bool shown) const;
};

}  // namespace skyrend
