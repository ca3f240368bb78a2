#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

class Label;

/// The display of a Christmas run, and the keeper of its score.
class ChristmasInGameGUI : public Component {
public:
    static inline Handle<ChristmasInGameGUI> instance;

    Handle<Label> splPointsText;
    Handle<Label> scoreText;
    Handle<Object> coinPanel;
    Handle<Object> scorePanel;
    Handle<Object> pauseButton;
    Handle<Object> boundry;  ///< in the world, on the lane's right edge
    Handle<Object> tutorialGO;

    Vec2 powerButtonShift{};  ///< takes the shield button out of the plane's way

    float pos = 0;  ///< half the lane's width
    int score = 0;

    void addScore(int points);

    static void OnPauseButtonClick();
    /// Ends the drag hint for good.
    void StopTutorial();
    void SetupIPhoneX() const;

private:
    void onCreate() override;
    void onShow() override;
    void onHide() override;
    void onUpdate() override;

    void showCoins() const;
    Routine DisplayTutorialCo();

    RoutineId tutorialIE{};
};

}  // namespace skyrend
