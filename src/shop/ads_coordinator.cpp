/*
 * Keeps one rewarded video in hand and pays for it through the callback that each placement passes
 * when it shows the video. Loading is asynchronous: LoadRewardedAd drops the old video and sends a
 * request, takeLoadedAd stores the answer and subscribes to its events, and closing the video or
 * failing to open it starts the next load. The offers share one placement, so what to pay them
 * travels through the saved rewardAdId and not through a parameter.
 */
#include "shop/ads_coordinator.h"

#include <fmt/core.h>

#include "competitions/christmas_game_over_gui.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "flow/gui_manager.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "menus/game_over_gui.h"
#include "platform/config.h"
#include "platform/log.h"
#include "run/one_more_chance_gui.h"
#include "shop/diwali_trail.h"
#include "shop/special_offer.h"
#include "shop/us_jet_free_trial.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using platform::AdReward;
using platform::log;

// With none stored, payOffer falls to its default branch and pays nothing until another offer is
// chosen.
void forgetOffer() {
    savedState().rewardAdId = static_cast<int>(RewardAdOption::none);
}

// Reads the option when the reward arrives, not when the video starts, so the id must stay put
// while the video plays. An id without a case pays nothing but is cleared all the same.
void payOffer(const AdReward& /*reward*/) {
    log(fmt::format("Go to Option: {}", savedState().rewardAdId));
    switch (static_cast<RewardAdOption>(savedState().rewardAdId)) {
        case RewardAdOption::usJetTrial: USJetFreeTrial::OnAdCompleted(); break;
        case RewardAdOption::seasonalPanelTrial: DiwaliTrail::instance->OnAdCompleted(); break;
        case RewardAdOption::happyHours: SpecialOffer::instance->OnAdCompleted(); break;
        default: break;
    }
    // Has to follow the switch, which reads the id that this wipes.
    forgetOffer();
    log("Rewarded video shown");
}

// A Christmas run has its score doubled and ignores the size of the bonus; the ordinary results
// screen needs the amount.
void payResults(int bonusCoins) {
    log("activate panel");
    if (isChristmas()) {
        ChristmasGameOverGUI::instance->doubleScore();
    } else {
        GameOverGUI::instance->payDoubleReward(bonusCoins);
    }
}

}  // namespace

void AdsCoordinator::onStart() {
    engine().services().advertising.initialise();
    LoadRewardedAd();
}

void AdsCoordinator::LoadRewardedAd() {
    // Emptied before the request goes out, so isVideoReady answers false until a new video has
    // arrived.
    rewardedAd_.reset();
    log("Loading the rewarded ad.");
    const platform::Services& services = engine().services();
    services.advertising.load(
        {.unitId = services.config.RewardedadUnitId, .keywords = {services.config.adRequestKeyword}},
        [self = Handle<AdsCoordinator>(this)](std::unique_ptr<platform::RewardedAd> ad,
                                              const std::string& error) {
            // A video that comes with an error text counts as failed too. Nothing is stored then,
            // and isVideoReady stays false until a later load succeeds.
            if (!ad || !error.empty()) {
                log("Rewarded ad failed to load an ad with error : " + error);
            } else if (self) {
                self->takeLoadedAd(std::move(ad));
            }
        });
}

void AdsCoordinator::takeLoadedAd(std::unique_ptr<platform::RewardedAd> ad) {
    log("Rewarded ad loaded with response : " + ad->responseInfo());
    // Shared by the two events that end a video's use. It holds a Handle and tests it, because an
    // event may come when the coordinator is gone; the line is logged either way.
    const auto logAndReload = [self = Handle<AdsCoordinator>(this)](const std::string& line) {
        log(line);
        if (self) self->LoadRewardedAd();
    };
    rewardedAd_ = std::move(ad);
    rewardedAd_->subscribe({
        .paid =
            [](std::int64_t value, const std::string& currency) {
                log(fmt::format("Rewarded ad paid {} {}.", value, currency));
            },
        .impressionRecorded = [] { log("Rewarded ad recorded an impression."); },
        .clicked = [] { log("Rewarded ad was clicked."); },
        .opened = [] { log("Rewarded ad full screen content opened."); },
        .closed = [logAndReload] { logAndReload("Rewarded ad full screen content closed."); },
        .failedToOpen =
            [logAndReload](const std::string& error) {
                logAndReload("Rewarded ad failed to open full screen content with error : " + error);
            },
    });
}

void AdsCoordinator::ShowRewardedAdOnExtraLife() {
    // Without a video this returns silently, as the coin placement does, whereas the results
    // screen and the offers open the error pop-up.
    if (!isVideoReady()) return;
    rewardedAd_->show([](const AdReward& /*reward*/) {
        log("Watched video for extra life");
        GUIManager::instance->oneMoreChanceGUI->WatchVideoCompleted();
    });
}

void AdsCoordinator::GameOver(Handle<Button> coinButton, Handle<Label> freeCoinsText, int bonusCoins) {
    if (!isVideoReady()) return showError(LocalizationManager::noVideoForResultsString);
    // The button and caption change only in the reward callback, so the offer stays on the screen
    // as it was if no reward comes.
    rewardedAd_->show([button = std::move(coinButton), caption = std::move(freeCoinsText),
                       bonusCoins](const AdReward& /*reward*/) {
        button->interactable = false;
        caption->setActive(false);
        // A bonus of 0 pays nothing, on a Christmas run as well, though the button has been
        // disabled by then.
        if (bonusCoins != 0) payResults(bonusCoins);
        log("Rewarded user on Gameover - double points");
    });
}

void AdsCoordinator::ShowRewardVideo() {
    log(fmt::format("Option: {}", savedState().rewardAdId));
    if (isVideoReady()) {
        rewardedAd_->show(payOffer);
    } else {
        showError(LocalizationManager::noVideoForOfferString);
        // payOffer will not run without a video, so the chosen option has to be cleared here.
        forgetOffer();
    }
}

void AdsCoordinator::ShowRewardedAdForCoins() {
    if (!isVideoReady()) return;
    rewardedAd_->show([](const AdReward& reward) {
        // The number of coins comes from the video's own reward; the other placements ignore the
        // reward they are handed.
        ScoreHandler::instance->increaseSpecialPoints(static_cast<int>(reward.amount));
        log(fmt::format("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type, reward.amount));
    });
}

void AdsCoordinator::showError(const std::string& message) {
    errText->text = message;
    errGO->setActive(true);
}

void AdsCoordinator::OnClickClose() {
    errGO->setActive(false);
}

}  // namespace skyrend
