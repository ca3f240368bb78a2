#pragma once

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

class ObjectiveDots;
class ObjectiveList;

/// The briefing before an offline run. The career has one, with the level's objectives and the pro-mode
/// switch; survival and time attack share another that explains the mode.
class PreGameGUI : public Component {
public:
    // Places in the screen's look lists.
    static constexpr Slot kPanelFace{0}, kStartFace{1}, kShopFace{2}, kHomeFace{3}, kSwitchOffFace{6},
        kSwitchOnFace{7};
    static constexpr Slot kTitleColor{6, 0}, kTipHeadingColor{5, 3}, kTipColor{5, 4}, kProModeColor{9, 8},
        kProModeNoteColor{11, 10};

    int cLevel = 0;
    Handle<Label> tipText;

    // Only on the career's briefing.
    Handle<Label> MissionTitle, levelText;
    Handle<ObjectiveList> objectives;
    Handle<ObjectiveDots> objIndicatorGo;
    Handle<Image> toggleBG;
    Handle<Object> proModeOn, proModeOff;

    // Only on the briefing of survival and time attack.
    Handle<Label> ModeNameText, InfoTextS;
    Handle<Image> modePicture;

    /// Reads the career level anew and rewrites the objectives and the tip.
    void GetPlayerLevel();
    void showTips() const;

    void OnPlayButtonClick() const;
    void OnShopButtonClick() const;
    void OnHomeButtonClick() const;
    void OnProModeButtonClick() const;

private:
    void onShow() override;

    bool briefsCareer() const { return static_cast<bool>(objectives); }
    void showProMode() const;
    void showMode() const;
};

}  // namespace skyrend
