/*
 * Runs one showing of the results screen, from the verdict to the figures. onShow clears the last
 * verdict, lays out the panels for the mode, judges the run through CheckWin and then pays for it.
 * CheckWin leads to a career win, an event win or a loss, and each of these sets title, emblems
 * and buttons through showVerdict. The score figures are read afresh from ScoreHandler in every
 * late update, so coins paid later still appear.
 */
#include "menus/game_over_gui.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/switch_plane.h"
#include "menus/unlock_announcement.h"
#include "playfield/item_destroyer.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"
#include "run/objective_list.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr float kTallestList = 166;

}  // namespace

void GameOverGUI::onShow() {
    // CheckWin never turns a win back into a loss, and showEventWin runs once per flag. Without
    // this reset, one win would carry over into every later showing.
    won_ = false;
    checkedEventResults_ = false;
    savedState().extraFlaresBought = false;
    SwitchPlane::endSwitch();
    showPanelsOfMode();
    // Must follow showPanelsOfMode, which hides the status text and the resend button that the
    // post uses.
    if (currentMode() == GameMode::tournament) TournamentSave();
    ItemDestroyer::instance->ClearAllItems();
    CheckWin();
    // Events are paid in showEventWin, the other modes here. This must precede the test below,
    // which reads the sum it sets: 3 points give 3 / 4 = 0 coins, which withdraws an offer that
    // CheckWin had made.
    if (currentMode() != GameMode::events) RewardARandomGift();
    // A video would pay twice nothing.
    if (doubleRewardCoins <= 0) offerDoubleCoins(false);
    refreshFigures();
}

void GameOverGUI::showPanelsOfMode() {
    const GameMode mode = currentMode();
    popupPanel->setActive(false);
    happyHoursBonusText->setActive(false);
    tInfoText->setActive(false);
    resendButton->setActive(false);
    hideBGImages();
    unlocks->resetUnlockTextImages();

    eventWinLooseText->setActive(mode == GameMode::events);
    scorePanel->setActive(mode == GameMode::career || mode == GameMode::timeattack);
    timePanel->setActive(mode == GameMode::survival);
    tournamentPanel->setActive(mode == GameMode::tournament);
    bonusBg->setActive(mode != GameMode::events);
    bonusText->setActive(mode != GameMode::events);
    eventBonusBg->setActive(false);

    // Pads to two digits, so 7 reads "07" while 125 stays as it is. These three figures are set
    // once per showing, not in refreshFigures.
    timeText->text = fmt::format("{:02}", ScoreHandler::instance->time);
    bestTimeText->text = fmt::format("{:02}", ScoreHandler::instance->bestTime);
    tscoreText->text = std::to_string(GUIManager::instance->inGameGUI->tscore);
}

void GameOverGUI::refreshFigures() const {
    const ScoreHandler& scores = *ScoreHandler::instance;
    scoreText->text = std::to_string(scores.score);
    highScoreText->text =
        std::to_string(currentMode() == GameMode::timeattack ? scores.highScoreTA : scores.highScore);
    diamondText->text = std::to_string(scores.specialPoints);
    // Mark and caption exclude each other: the mark appears once the caption is inactive, and
    // offerDoubleCoins brings the caption back.
    claimedMark->setActive(!freeCoinsText->object().isActive());
}

void GameOverGUI::GetPlayerLevel() {
    cLevel = MissionManager::instance->GetPlayerLevel();
}

void GameOverGUI::CheckWin() {
    // A Christmas run gets no verdict, so neither the level nor the emblems change here.
    if (isChristmas()) return;
    // A win stands for the whole showing, although the level it was judged by is raised meanwhile.
    won_ = won_ || GUIManager::instance->inGameGUIC->CheckWin();
    if (!won_) {
        showLoss();
    } else if (currentMode() == GameMode::events) {
        showEventWin();
    } else {
        showCareerWin();
    }
}

void GameOverGUI::showCareerWin() {
    MissionManager& missions = *MissionManager::instance;
    // exchange returns the old value, so only the first call after a run raises the level;
    // repeated calls of CheckWin find true and skip it.
    if (!std::exchange(missions.gameCompleted, true)) missions.IncrementPlayerLevelCount();
    GetPlayerLevel();
    // The level read back is the one that follows the win, so the title takes one off: 5 read back
    // announces level 4 as complete.
    showVerdict(fillIn(Texts::GameOverLevelCompleteTextString, {std::to_string(cLevel - 1)}));
    unlocks->UnlockShopItems();
}

void GameOverGUI::showLoss() {
    const bool timeUp = GUIManager::instance->inGameGUI->isTimeUp();
    showVerdict(timeUp ? Texts::TimeUpString : Texts::GameOverTextString, timeUp);
    MissionManager::instance->CheckPlayerPrefsForFreePlay();
    GetPlayerLevel();
    // Written in every mode, since showPanelsOfMode shows this label for events alone.
    eventWinLooseText->text = Texts::GameOverEventLooseTextString;
    ShowMissionsWithColors();
}

void GameOverGUI::showVerdict(const std::string& title, bool timeUp) const {
    WinLooseText->text = title;
    const Look& look = Look::of(object());
    WinLooseText->color = look.color(won_ ? kWinColor : kLossColor);
    winEmblem->setActive(won_);
    celebration->setActive(won_);
    // A loss shows one of two emblems, time up or crash.
    crashEmblem->setActive(!won_ && !timeUp);
    timeUpEmblem->setActive(timeUp);
    playButton->setActive(won_);
    retryButton->setActive(!won_);
    // A lost event pays nothing that could be doubled. The other modes pay by score even after a
    // loss, so they keep the offer.
    offerDoubleCoins(won_ || currentMode() != GameMode::events);
}

void GameOverGUI::ShowMissionsWithColors() const {
    const Wording wording = currentMode() == GameMode::events ? Wording::eventResult : Wording::progress;
    objectives->showFitted(runObjectives(), wording, kTallestList);
}

void GameOverGUI::hideBGImages() const {
    objectives->setActive(false);
}

}  // namespace skyrend
