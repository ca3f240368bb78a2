// What the results screen pays: a quarter of the score or an event's prize, happy hours, and the video.

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "menus/game_over_gui.h"
#include "platform/clock.h"
#include "playfield/pulsate_game_obj.h"
#include "run/in_game_gui.h"
#include "text/leaderboard.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr int kPointsPerCoin = 4;
constexpr float kHappyHoursDelay = 1;

}  // namespace

void GameOverGUI::RewardARandomGift() {
    const bool tournament = currentMode() == GameMode::tournament;
    const int points = tournament ? GUIManager::instance->inGameGUI->tscore : ScoreHandler::instance->score;
    // Whole division drops the rest: 103 points give 25 coins. The sum is paid at once and kept as
    // the base for the video.
    doubleRewardCoins = points / kPointsPerCoin;
    ScoreHandler::instance->increaseSpecialPoints(doubleRewardCoins);
    rewardText->text = std::to_string(doubleRewardCoins);
    if (savedState().isHH) callAfter(kHappyHoursDelay, [this] { HappyHoursBonusCoins(); });
}

void GameOverGUI::HappyHoursBonusCoins() {
    // Pays the same sum again before the line below doubles the figure. With 25 coins, 25 more are
    // paid and 50 is shown; the other way round, 50 more would be paid, 75 in all.
    ScoreHandler::instance->increaseSpecialPoints(doubleRewardCoins);
    doubleRewardCoins *= 2;
    rewardText->text = std::to_string(doubleRewardCoins);
    happyHoursBonusText->setActive(true);
    rewardAudio2Yrs_.play();
}

void GameOverGUI::showEventWin() {
    // CheckWin may run repeatedly, so later calls in the same showing stop here; otherwise each
    // would pay the prize and post the points again.
    if (std::exchange(checkedEventResults_, true)) return;
    showVerdict(Texts::GameOverEventCompletedString);
    eventWinLooseText->text = Texts::GameOverEventWinTextString;
    eventBonusBg->setActive(true);
    bonusText->setActive(true);

    // A death just after the target was met gets here without the completion panel having marked it.
    GUIManager::instance->inGameGUIC->markChallengeDone();
    // RewardARandomGift does not run for events, so the base for the video is set here. It also
    // keeps onShow from withdrawing the offer over a sum of zero.
    doubleRewardCoins = kEventReward;
    ScoreHandler::instance->increaseSpecialPoints(kEventReward);
    eventRewardText->text = std::to_string(kEventReward);
    Leaderboard::instance->reportScore(savedState().eventEntries);
    // Made once per win and before EventSave, whose form reads it. A further call of EventSave
    // then sends the same id.
    eventPostId_ = fmt::format("{}-{}", engine().services().clock.utcSeconds(), savedState().eventEntries);
    EventSave();
}

// When not live, the caption stays visible but takes the inert colour and stops pulsing, and the
// button no longer responds. The caption's object must carry a PulsateGameObj.
void GameOverGUI::offerDoubleCoins(bool live) const {
    GetCoinButton->interactable = live;
    freeCoinsText->setActive(true);
    freeCoinsText->color = Look::of(object()).color(live ? kLiveCaptionColor : kInertCaptionColor);
    freeCoinsText->object().get<PulsateGameObj>()->setEnabled(live);
}

void GameOverGUI::payDoubleReward(int bonusCoins) {
    // Comes on top of the bonus already paid: for 25 coins the video adds 50, which makes 75 in
    // all.
    const int coins = 2 * bonusCoins;
    ScoreHandler::instance->increaseSpecialPoints(coins);
    popupInfoText->text = Texts::GameOverPopupInfoString2 + counted(Texts::GameOverPopupInfoString, coins);
    popupPanel->setActive(true);
}

}  // namespace skyrend
