#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

class Button;
class Label;

/// The results of a Christmas run: posts the score, counts down, and shows the board.
class ChristmasGameOverGUI : public Component {
public:
    static inline Handle<ChristmasGameOverGUI> instance;

    Handle<Button> GetCoinButton;
    Handle<Label> freeCoinsText;
    Handle<Object> doubleScorePopup;
    Handle<Object> popupPanel;

    int finalScore = 0;

    /// What the rewarded video pays: doubles a score that is not 0, and says so in the pop-up.
    void doubleScore();

    void OnMainMenuButtonClick();
    void OnClickDoublePopupOk();
    void OnClickPopupPanelOkButton();

private:
    void onCreate() override { instance = this; }
};

}  // namespace skyrend
