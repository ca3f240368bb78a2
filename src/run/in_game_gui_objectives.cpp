// How a run is won: the check of its objectives, the completion panel and the hint.

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "flow/game_manager.h"
#include "flow/game_mode.h"
#include "flow/plane.h"
#include "flow/save_manager.h"
#include "flow/sounds_manager.h"
#include "platform/log.h"
#include "playfield/plus_texts.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"
#include "run/objective_overlay.h"
#include "run/objective_text.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

// Seconds between the last objective being met and the completion panel.
constexpr float kCompletionDelay = 2;
constexpr float kHintSeconds = 6;

}  // namespace

void InGameGUI::followObjectives() {
    // The check runs before the overlay is drawn, so the rows show this frame's progress and done
    // marks.
    const bool allMet = CheckWin();
    objectiveOverlay->show(objectives_, timer);
    // std::exchange is reached only when all objectives are met. It then sets continueGame, so
    // later frames return here and the sound and the panel start once.
    if (!allMet || std::exchange(continueGame, true)) return;
    SoundsManager::instance->PlayGameOverWinSound();
    startRoutine(AllObjCompleted());
}

bool InGameGUI::CheckWin() {
    if (!canBeWon_ || !areObjectivesInPlay()) return false;
    const auto counters = MissionManager::instance->counters();
    // Kinds that the run does not ask for count as completed. With a coin goal alone, four entries
    // stay true and the coin entry takes that objective's own flag.
    ObjCompleted.fill(true);
    for (std::size_t row = 0; row < objectives_.size(); ++row) {
        Objective& objective = objectives_[row];
        objective.progress = counters[indexOf(objective.kind)];
        // Done is never cleared here, so an objective is announced once and stays met whatever its
        // counter does later.
        if (!objective.done && objective.progress >= objective.goal) {
            objective.done = true;
            announce(row);
        }
        ObjCompleted[indexOf(objective.kind)] = objective.done;
    }
    // all_of is true for an empty list, so a run without objectives that got past the first check
    // would count as won.
    return std::ranges::all_of(objectives_, &Objective::done);
}

void InGameGUI::announce(std::size_t row) const {
    const Objective& objective = objectives_[row];
    platform::log(fmt::format("Obj {} Completed", indexOf(objective.kind) + 1));
    // The caller has already marked the objective done, so a message skipped here is not shown
    // later.
    if (!isPlaying()) return;
    ObjectiveCompleteText::instance->Show(completionMessage(objective));
    objectiveOverlay->celebrate(row);
}

Routine InGameGUI::AllObjCompleted() {
    co_await nextFrame();
    // If time is stopped when the delay ends, as in a pause, the loop below holds the panel back
    // until time runs again.
    co_await seconds(kCompletionDelay);
    while (engine().time().scale == 0) co_await nextFrame();

    const bool career = currentMode() == GameMode::career;
    levelUpBackBtn->setActive(career);
    objCompletedText->text = career ? Texts::ObjectivesCompletedString : Texts::eventObjCompletedString;
    doYouWantToContinueText->text =
        career ? Texts::DoYouWantToContinueString : Texts::eventChallengeSuccessfulMsg;
    levelUpText->text = career ? Texts::LevelUpString : Texts::ContinueString;
    levelUpOrContinueGo->setActive(true);
    // Time stands still while the panel waits for an answer. The panel is shown first, as nothing
    // after this line has to wait on the clock.
    engine().time().scale = 0;
}

void InGameGUI::OnClickLevelUp() {
    playButtonSound();
    levelUpOrContinueGo->setActive(false);
    resumeRun();
    gameWin = true;
    markChallengeDone();
    Plane::ObjectiveCompleted();
}

void InGameGUI::markChallengeDone() {
    // Taking the challenge out of challenge_ makes a second call do nothing, so one win cannot
    // count twice.
    const auto challenge = std::exchange(challenge_, std::nullopt);
    if (!challenge) return;
    SaveState& state = savedState();
    state.eventCompleted.at(*challenge) = true;
    const bool last = state.checkEventNumber >= static_cast<int>(SaveState::kEventCount);
    // The number goes up by one and returns to 1 from kEventCount or above: with a count of 5, 4
    // gives 5 and 5 gives 1.
    state.checkEventNumber = last ? 1 : state.checkEventNumber + 1;
    ++state.eventEntries;
    // Called after all three fields have changed, so the update covers the whole step.
    SaveManager::Instance->UpdateState();
    platform::log(fmt::format("CheckNumber InGame : {}", state.checkEventNumber));
}

Routine InGameGUI::ShowObjOverlayPopup() {
    overlayPopupGo->setActive(true);
    resumeRun();
    co_await realSeconds(kHintSeconds);
    overlayPopupGo->setActive(false);
    resumeRun();
}

}  // namespace skyrend
