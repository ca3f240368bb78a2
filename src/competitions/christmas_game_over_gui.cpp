/*
 * Runs the results of a Christmas run: showing the screen copies the run's score into finalScore
 * and starts a routine that posts it, counts down on the board and then refreshes the leaderboard.
 * Doubling changes finalScore, and closing the pop-up posts it again, so TournamentSave() first
 * stops the routine that may still be running. The ways out settle the missions and hide this
 * screen before the next one opens.
 */
#include "competitions/christmas_game_over_gui.h"

#include "competitions/christmas_in_game_gui.h"
#include "competitions/christmas_pre_game_gui.h"
#include "competitions/xmas_leaderboard_data.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "online/back_end.h"
#include "online/identities.h"
#include "online/score_form.h"
#include "playfield/item_destroyer.h"
#include "run/mission_manager.h"
#include "shop/ads_coordinator.h"
#include "text/leaderboard.h"
#include "text/localization_manager.h"
#include "text/settings.h"
#include "text/share_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr int kCountFrom = 3;

const BoardPanel& board() {
    return *XmasLeaderboardData::instance->boardGOver;
}

void clickAndSettleRun() {
    playButtonSound();
    MissionManager::instance->ResetAllMissionGoalsCount();
    MissionManager::instance->gameCompleted = false;
}

}  // namespace

void ChristmasGameOverGUI::onCreate() {
    instance = this;
}

void ChristmasGameOverGUI::onShow() {
    Settings::instance->restoreControlScheme();
    doubleScorePopup->setActive(false);
    GetCoinButton->interactable = true;
    freeCoinsText->setActive(true);
    doubledMark->setActive(false);
    splCoinsText->text = std::to_string(ScoreHandler::instance->specialPoints);
    // The in-game screen sets its score back to 0 when it is next shown, so a copy is kept here;
    // doubling changes the copy alone.
    finalScore = ChristmasInGameGUI::instance->score;
    scoreText->text = std::to_string(finalScore);
    ItemDestroyer::instance->ClearAllItems();
    // Has to follow the copy of the score, as the post takes its figure from finalScore.
    TournamentSave();
}

void ChristmasGameOverGUI::onLateUpdate() {
    splCoinsText->text = std::to_string(ScoreHandler::instance->specialPoints);
}

void ChristmasGameOverGUI::TournamentSave() {
    stopRoutine(post_);
    // An earlier routine left running would go on writing its messages and count-down to the same
    // board as the new one.
    XmasLeaderboardData::instance->stopLoading();
    post_ = startRoutine(TournamentSaveCo());
}

Routine ChristmasGameOverGUI::TournamentSaveCo() {
    board().showBusy(Texts::submittingScoreToTournament);
    ensureTournamentIdentity(engine().random());
    platform::Form form = scoreForm(savedState().tPlayerID, savedState().tPlayerName,
                                    ChristmasPreGameGUI::instance->christmasPlaneID, finalScore);
    form.emplace_back("gamemode", "halloween");
    const WebRequest reply = backend::post(engine(), "savegame_tournament.php", form);
    co_await replyTo(reply);

    // Only the exact done text counts as success; any other reply ends at the retry message and
    // leaves the leaderboard unrefreshed.
    if (reply->text == backend::kDone) {
        co_await countDownToBoard();
    } else {
        board().showRetry(Texts::errorSubmittingScore);
    }
}

Routine ChristmasGameOverGUI::countDownToBoard() {
    board().showBusy(Texts::scoreSubmittedString);
    co_await seconds(1);
    // From 3, the board shows 3, 2 and 1 for a second each. With the busy second before it, the
    // refresh comes about four seconds after the score was accepted.
    for (int count = kCountFrom; count > 0; --count) {
        board().showCountDown(count, Texts::scoreSubmittedString);
        co_await seconds(1);
    }
    XmasLeaderboardData::instance->RefreshLeaderboard();
}

void ChristmasGameOverGUI::OnClickDoubleScore() const {
    playButtonSound();
    AdsCoordinator::instance->GameOver(GetCoinButton, freeCoinsText, finalScore);
}

void ChristmasGameOverGUI::doubleScore() {
    // A score of 1200 becomes 2400 here, but nothing is posted until the pop-up's OK button calls
    // TournamentSave().
    finalScore *= 2;
    scoreText->text = std::to_string(finalScore);
    // The label already holds the doubled figure, so the sentence quotes the new score.
    scoreInfo->text =
        Texts::GameOverPopupInfoString2 + fillIn(Texts::doubleScoreInfoString, {scoreText->text});
    doubledMark->setActive(true);
    doubleScorePopup->setActive(true);
}

void ChristmasGameOverGUI::OnClickDoublePopupOk() {
    playButtonSound();
    doubleScorePopup->setActive(false);
    TournamentSave();
}

void ChristmasGameOverGUI::leave() const {
    clickAndSettleRun();
    Deactivate();
    MissionManager::instance->CheckPlayerPrefsForFreePlay();
}

void ChristmasGameOverGUI::OnPlayButtonClick() const {
    leave();
    GUIManager::instance->ShowPreGameGUI();
}

void ChristmasGameOverGUI::OnBallShopClick() const {
    leave();
    GUIManager::instance->ShowShopGUI();
}

void ChristmasGameOverGUI::OnMainMenuButtonClick() const {
    leave();
    // Of the three ways out that go through leave(), only this one also calls leaveChristmas().
    leaveChristmas();
    GUIManager::instance->ShowMainMenuGUI();
}

void ChristmasGameOverGUI::OnLeaderboardButtonClick() {
    // Settles the run as leave() does, but does not hide this screen.
    clickAndSettleRun();
    Leaderboard::instance->showLeaderboard();
}

void ChristmasGameOverGUI::OnShareButtonClick(const std::string& menu) const {
    playButtonSound();
    ShareManager::instance->share(menu, finalScore);
}

}  // namespace skyrend
