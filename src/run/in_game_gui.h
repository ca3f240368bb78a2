#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "flow/look.h"
#include "run/objective.h"

namespace skyrend {

class ObjectiveOverlay;
class Plus10Text;
class PlusTimerText;

/// The display of a run: its clock, its objectives and its buttons. There is one for career and events and
/// one for the other modes; the Christmas variant has a display of its own.
class InGameGUI : public Component {
public:
    static constexpr Slot kLevelFace{0}, kIndicatorFace{1, 0}, kCompletionFace{2, 1}, kBackFace{3, 2},
        kExitFace{4, 3}, kNoCoinsFace{7, 6};
    static constexpr Slot kLevelColor{0, 1}, kObjectiveColor{2, 3}, kNoCoinsColor{2, 4};

    /// The top of the display in multiplayer or in a duel.
    struct MatchPanel {
        Handle<Object> root;
        Handle<Label> timerText;
        Handle<Object> quitWarning;
    };

    /// The display of the run in progress.
    static inline Handle<InGameGUI> instance;

    float timeAttackTimerLength = 60;
    float multiplayerTimerLength = 60;
    float duelsplayerTimerLength = 60;
    float bonusTimeFlares = 5;
    float bonusTimeCollision = 3;
    float bonusTimeBullets = 5;
    int extraFlaresCost = 0;

    /// Real seconds: left in time attack, multiplayer and duels, and flown in the other modes.
    float timer = 0;
    float timeAttackTimer = 0;  ///< bonus seconds go here
    int cLevel = 1;
    int tscore = 0;
    /// By kind: met in this run, or not asked for.
    std::array<bool, kObjectiveKinds> ObjCompleted{};
    bool gameWin = false;       ///< the player took the level-up
    bool continueGame = false;  ///< every objective is met

    Handle<Object> clockAndCoins;
    Handle<Label> scoreText;  ///< the clock
    Handle<Label> specialPointsText;
    Handle<Object> pauseButton;  ///< with the tutorial button beside it
    Handle<Plus10Text> plusText;

    // Only on the display of career and events.
    Handle<Image> levelbg;
    Handle<Label> currentLevel;
    Handle<ObjectiveOverlay> objectiveOverlay;
    Handle<Object> overlayPopupGo;
    Handle<Object> levelUpOrContinueGo, levelUpBackBtn;
    Handle<Label> objCompletedText, doYouWantToContinueText, levelUpText;
    Handle<Object> extraFlaresPanel, extraFlaresBar, noCoinsPopupPanel;
    Handle<Label> headerText, alreadyUsedText;

    // Only on the display of the other modes.
    MatchPanel multiGo, duelsGo;
    Handle<Object> tournamentGo;
    Handle<Label> tscoreText;
    Handle<PlusTimerText> plusTimeText;

    /// Marks the objectives that are newly met, and tells whether all of them are.
    bool CheckWin();
    void ResetMissionBools() { ObjCompleted = {}; }
    void GetPlayerLevel();
    /// Time attack is in play and its clock has run out.
    bool isTimeUp() const;
    /// Enters this run's challenge as done in the save record, once however often it is called.
    void markChallengeDone();

    static void OnPauseButtonClick();
    static void OnTutorialButtonClick(int num);
    void OnClickLevelUp();
    /// Closes the completion panel or the extra-flares offer, and lets the run go on.
    void OnClickContinue() const;
    void OnClickExitButton();
    void OnClickExtraFlaresBtn() const;
    void BuyFlares() const;
    void OnClickClosePopup() const;
    void OnClickBuyCoins(const std::string& menu) const;
    static void EnablePlaneFlaresScript();

    /// Lets a run go on at its own speed, or at the hint's while that shows, unless something else holds it.
    static void resumeRun();

private:
    void onCreate() override { instance = this; }
    void onShow() override;
    void onStart() override;
    void onUpdate() override;
    void onHide() override;

    void prepareMode();
    void prepareObjectives();
    void hintOnce();

    void advanceClock();
    void showClock() const;
    void followObjectives();
    static void refreshFlareButtons();

    void announce(std::size_t row) const;
    Routine AllObjCompleted();
    Routine ShowObjOverlayPopup();

    const MatchPanel& matchPanel() const;
    Routine ExitWarning();

    // Fixed at the run's start, since a win moves the level or the ladder on before the results are read.
    Objectives objectives_;
    bool canBeWon_ = false;
    std::optional<std::size_t> challenge_;  // the one that this run flies for, until it is marked done
};

}  // namespace skyrend
