#pragma once

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

/// The nine illustrated pages that teach the game.
class TutorialGUI : public Component {
public:
    static constexpr Slot kSkipFace{1}, kArrowFace{2}, kContinueFace{3};
    static constexpr Slot kTextColor{0, 1}, kSkipColor{2, 3};

    /// The values of `menuType`: where closing leads. The options panel lies over the main menu.
    static constexpr int kToMainMenu = 0, kToRun = 1, kOnlyHide = 2, kToOptions = 3;

    static inline Handle<TutorialGUI> instance;

    int menuType = kToMainMenu;
    std::size_t Tutindex = 0;

    Handle<Image> TutorialPages;
    std::vector<std::string> tutorialPages, tutorialPages_darkMode;
    Handle<Object> Forward, Backward, Skip_Play_Button, ContinueBtn;
    Handle<Label> headerText, PageNoText, Info1Text, Info2Text, FlareInfoText;
    /// Takes the place of a heading with a gap: its words on either side of the control's picture.
    Handle<Object> controlHeading;

    /// What every tutorial button does: opens the first page. `closesTo` becomes the `menuType`.
    static void open(int closesTo);
    void Activate();
    void Deactivate() const;
    void ResetTutorial() { showPage(0); }
    void OnCloseButtonClick() const;
    /// Leaves for the main menu, giving up a run.
    void onHomeButtonClick() const;
    void SwitchTutorialPagesForward();
    void SwitchTutorialPagesBackward();

private:
    void onCreate() override { instance = this; }

    bool isOnLastPage() const { return Tutindex + 1 >= tutorialPages.size(); }
    void showPage(std::size_t page);
    void showButtons() const;
};

}  // namespace skyrend
